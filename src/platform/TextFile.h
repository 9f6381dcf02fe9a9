#pragma once
// The text file layer under every file format: UTF-8 text with CR LF line
// ends. A file is written whole: the writer gathers the content in memory and
// puts it in place in one step, so a failed write leaves an existing file as
// it was. The reader reads the whole file at once and takes it apart by whole
// lines or by values.

#include <QByteArray>
#include <QString>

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
    // then exactly as it was. Only the first call writes; a later one is
    // refused. A writer dropped without commit() writes nothing.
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

class TextFileReader {
public:
    // Reads the whole file into memory; false if it is missing, unreadable or
    // a directory. The position is then at the start.
    bool open(const QString &path);
    QString errorString() const { return error_; }

    bool atEnd() const { return pos_ >= data_.size(); }
    // The whole file as read.
    const QByteArray &bytes() const { return data_; }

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
    qsizetype lineEndLength(qsizetype p) const;   // 0 when no line end at p

    QByteArray data_;
    qsizetype pos_ = 0;
    QString error_;
};

} // namespace tv
