#pragma once
// The text file layer under every file format: UTF-8 text with CR LF line
// ends. A file is written whole: the writer gathers the content in memory and
// puts it in place in one step, so a failed write leaves an existing file as
// it was. A file that nothing reads after a crash is written in place
// instead (WriteFileInPlace). The reader reads the file in pieces of 64 KiB
// as far as it is asked to, and takes it apart by whole lines or by values;
// what lies beyond the piece that holds the last value asked for is never
// read.

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

namespace tv {

// A line's bytes as text and back, losslessly: valid UTF-8 decodes as usual,
// and each byte that is not part of a valid UTF-8 sequence becomes the lone
// code unit U+DC80 to U+DCFF, which BytesOfText turns back into that byte. So
// two lines that differ in such a byte stay two texts, and a text read from a
// file is written back byte for byte.
QString TextFromBytes(const QByteArray &bytes);
QByteArray BytesOfText(const QString &text);

class TextFileWriter {
public:
    // `path` is the final path; install-folder names are resolved by the
    // caller. Nothing touches the disk before commit().
    explicit TextFileWriter(const QString &path);

    // Appends `s` without a line end.
    void print(const QString &s);
    // Appends `s`, then CR LF.
    void printLine(const QString &s = QString());
    // Appends the exact bytes, with no line end.
    void printRaw(const QByteArray &bytes);
    // Appends the exact bytes, then CR LF: a line copied unchanged.
    void printRawLine(const QByteArray &bytes);
    // Appends the value in PrintNumberForm or ShortNumberForm. A value that is
    // not finite is never written: commit() then fails and writes nothing.
    void printNumber(float v);
    void printShortNumber(float v);

    // Writes the whole content to a temporary file beside the target and
    // renames it into place. False on any failure (folder missing or not
    // writable, target a directory, disk full, write or rename failing, a
    // number that is not finite); the target is
    // then exactly as it was, and errorString() gives the reason, the
    // system's own where it gave one. Only the first call writes; a later one
    // is refused. A writer dropped without commit() writes nothing.
    bool commit();
    QString errorString() const { return error_; }

    QString path() const { return path_; }

private:
    QString path_;
    QByteArray content_;
    bool committed_ = false;
    bool badNumber_ = false;
    QString error_;
};

// Writes `bytes` over the file at `path` (made when missing) in place, as a
// plain write: no file beside it, no rename, no sync, for a file whose
// content need not outlast a crash. Room for the bytes is taken before any
// byte changes, so a full disk refuses the write with the file as it was; a
// write that fails after that, or a file size limit, can leave it changed,
// for the caller to write again. False on any failure, with the system's
// reason in `error`.
bool WriteFileInPlace(const QString &path, const QByteArray &bytes, QString *error = nullptr);

class TextFileReader {
public:
    TextFileReader();
    ~TextFileReader();
    TextFileReader(const TextFileReader &) = delete;
    TextFileReader &operator=(const TextFileReader &) = delete;

    // Opens the file; false if it is missing, unreadable or a directory. The
    // position is then at the start. The file stays open until its end has
    // been read or the reader is dropped.
    bool open(const QString &path);
    QString errorString() const { return error_; }

    // True when nothing follows the position, or when reading failed there.
    bool atEnd();
    // Whether a read failed: the file then seems to end where it failed, and
    // errorString() gives the reason.
    bool readFailed() const { return readFailed_; }
    // Everything from the position to the end of the file, for a caller that
    // needs the whole of it (a bank rewrite writes every byte back); false
    // when reading failed.
    bool readRest(QByteArray &rest);

    // The rest of the current line without its line end (CR LF or LF), and
    // the position moves to the start of the next line. A last line without a
    // line end is a line. False at the end of the file. A CR not followed by
    // LF is an ordinary character.
    bool readLine(QString &line);
    bool readRawLine(QByteArray &line);

    // The next number. Blanks, tabs and line ends before it are passed over;
    // the field ends at a blank, a tab, a comma or a line end and must be a
    // number by ParseFileNumber. The blanks after it are passed over, then one
    // comma or one line end. So after the last value of a line the position is
    // at the start of the next line, and a readLine() that follows reads that
    // whole line; after a value inside a line, readLine() returns the rest of
    // that line. False at the end of the file or when the field is not a
    // number; the position is then as it was before the call.
    bool readNumber(double &v);

    // The next text value: leading blanks and tabs passed over; it ends at a
    // comma or at the line end, which is passed over with it; its trailing
    // blanks are dropped; an empty line gives an empty text. A text in double
    // quotes followed by nothing but blanks up to the comma or line end is
    // the text between the quotes, commas included; any other quote is an
    // ordinary character. False at the end of the file.
    bool readText(QString &v);

private:
    // Offsets count from the position. has(k) reads on until the byte at
    // offset k is there; false when the file ends first.
    bool has(qsizetype k);
    char at(qsizetype k) const { return data_[pos_ + k]; }
    bool readMore();
    void advance(qsizetype k);
    qsizetype lineEndLength(qsizetype k);   // 0 when no line end at k

    std::unique_ptr<QFile> file_;
    QByteArray data_;     // the bytes read and not yet passed over, from pos_
    qsizetype pos_ = 0;
    bool readFailed_ = false;
    QString error_;
};

} // namespace tv
