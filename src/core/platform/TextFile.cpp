#include "core/platform/TextFile.h"

#include "core/model/NumberForm.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tv {

namespace {

const char LineEnd[] = "\r\n";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsContinuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    return c >= low && c <= high;
}

// Length of the valid UTF-8 sequence at p, 0 when the byte there starts none.
int ValidSequenceLength(const QByteArray &b, qsizetype p)
{
    const qsizetype n = b.size();
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(b[i]); };
    const unsigned char c = at(p);
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        return p + 1 < n && IsContinuation(at(p + 1)) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = c == 0xED ? 0x9F : 0xBF;   // no encoded surrogates
        return p + 2 < n && IsContinuation(at(p + 1), low, high) && IsContinuation(at(p + 2)) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
        return p + 3 < n && IsContinuation(at(p + 1), low, high) && IsContinuation(at(p + 2))
                && IsContinuation(at(p + 3))
            ? 4
            : 0;
    }
    return 0;
}

constexpr char16_t EscapeBase = 0xDC00;

} // namespace

QString TextFromBytes(const QByteArray &bytes)
{
    // Runs of valid UTF-8 are decoded whole; only a stray byte is escaped.
    QString text;
    qsizetype runStart = 0;
    qsizetype p = 0;
    const auto flushRun = [&] {
        if (p > runStart)
            text += QString::fromUtf8(bytes.constData() + runStart, p - runStart);
    };
    while (p < bytes.size()) {
        const int length = ValidSequenceLength(bytes, p);
        if (length > 0) {
            p += length;
            continue;
        }
        flushRun();
        text += QChar(char16_t(EscapeBase + static_cast<unsigned char>(bytes[p])));
        runStart = ++p;
    }
    if (runStart == 0)
        return QString::fromUtf8(bytes);
    flushRun();
    return text;
}

QByteArray BytesOfText(const QString &text)
{
    QByteArray bytes;
    qsizetype runStart = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;   // a character beyond U+FFFF, whose low half may look like an escape
            continue;
        }
        if (u < EscapeBase + 0x80 || u > EscapeBase + 0xFF)
            continue;
        bytes += QStringView(text).mid(runStart, i - runStart).toUtf8();
        bytes += static_cast<char>(u - EscapeBase);
        runStart = i + 1;
    }
    if (runStart == 0)
        return text.toUtf8();
    bytes += QStringView(text).mid(runStart).toUtf8();
    return bytes;
}

// --- TextFileWriter ---------------------------------------------------------

TextFileWriter::TextFileWriter(const QString &path) : path_(path) {}

void TextFileWriter::print(const QString &s)
{
    content_ += s.toUtf8();
}

void TextFileWriter::printLine(const QString &s)
{
    content_ += s.toUtf8();
    content_ += LineEnd;
}

void TextFileWriter::printRaw(const QByteArray &bytes)
{
    content_ += bytes;
}

void TextFileWriter::printRawLine(const QByteArray &bytes)
{
    content_ += bytes;
    content_ += LineEnd;
}

void TextFileWriter::printNumber(float v)
{
    if (!IsFileNumber(v))
        badNumber_ = true;
    content_ += PrintNumberForm(v).toLatin1();
}

void TextFileWriter::printShortNumber(float v)
{
    if (!IsFileNumber(v))
        badNumber_ = true;
    content_ += ShortNumberForm(v).toLatin1();
}

bool TextFileWriter::commit()
{
    if (committed_) {
        error_ = QStringLiteral("The file %1 has already been written").arg(path_);
        return false;
    }
    committed_ = true;
    if (badNumber_) {
        error_ = QStringLiteral("A value to be written into %1 is not a finite number").arg(path_);
        return false;
    }

    // QSaveFile writes a temporary file beside the target and renames it over
    // the target only when everything was written; on failure it removes the
    // temporary file and the target is untouched. Its commit() does not see a
    // failure of the write of its own buffer (a full disk): the content is
    // written unbuffered, so every failing write is seen here and in commit().
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error_ = file.errorString();
        return false;
    }
    // A disk that takes only part of a write gives no reason for it; the
    // write of the rest then fails with the system's reason.
    qsizetype written = 0;
    while (written < content_.size()) {
        const qint64 n = file.write(content_.constData() + written, content_.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    if (written != content_.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        error_ = file.error() != QFileDevice::NoError
            ? file.errorString()
            : QStringLiteral("Only %1 of %2 bytes could be written into %3").arg(written).arg(content_.size()).arg(path_);
        file.cancelWriting();
        return false;
    }
    if (!file.commit() || file.error() != QFileDevice::NoError) {
        error_ = file.errorString();
        return false;
    }
    error_.clear();
    return true;
}

bool WriteFileInPlace(const QString &path, const QByteArray &bytes, QString *error)
{
    const auto failed = [&](int e) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(e));
        return false;
    };
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return failed(errno);
    const auto closeFailed = [&](int e) {
        ::close(fd);
        return failed(e);
    };
    // Nothing is written over the old bytes before the disk has room for
    // the new ones; only growing the file can meet a full disk.
    const off_t size = off_t(bytes.size());
    if (size > 0)
        if (const int e = ::posix_fallocate(fd, 0, size))
            return closeFailed(e);
    for (off_t done = 0; done < size;) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(size - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return closeFailed(n < 0 ? errno : EIO);
        done += n;
    }
    if (::ftruncate(fd, size) != 0)
        return closeFailed(errno);
    if (::close(fd) != 0)
        return failed(errno);
    if (error)
        error->clear();
    return true;
}

// --- TextFileReader ---------------------------------------------------------

namespace {
// How much is read from the file at a time.
constexpr qsizetype ReadChunk = 64 * 1024;
} // namespace

TextFileReader::TextFileReader() = default;
TextFileReader::~TextFileReader() = default;

bool TextFileReader::open(const QString &path)
{
    file_.reset();
    data_.clear();
    pos_ = 0;
    readFailed_ = false;
    error_.clear();
    if (QFileInfo(path).isDir()) {
        error_ = QStringLiteral("%1 is a folder").arg(path);
        return false;
    }
    auto file = std::make_unique<QFile>(path);
    // The reader keeps its own buffer.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error_ = file->errorString();
        return false;
    }
    file_ = std::move(file);
    return true;
}

bool TextFileReader::readMore()
{
    if (!file_)
        return false;
    // What has been passed over goes; only the rest is kept.
    if (pos_ > 0) {
        data_.remove(0, pos_);
        pos_ = 0;
    }
    const qsizetype kept = data_.size();
    data_.resize(kept + ReadChunk);
    const qint64 got = file_->read(data_.data() + kept, ReadChunk);
    data_.resize(kept + qMax<qint64>(got, 0));
    if (got > 0)
        return true;
    if (got < 0) {
        readFailed_ = true;
        error_ = file_->errorString();
    }
    file_.reset();
    return false;
}

bool TextFileReader::has(qsizetype k)
{
    while (pos_ + k >= data_.size())
        if (!readMore())
            return false;
    return true;
}

void TextFileReader::advance(qsizetype k)
{
    pos_ += k;
    if (pos_ >= data_.size()) {
        data_.clear();
        pos_ = 0;
    }
}

bool TextFileReader::atEnd()
{
    return !has(0);
}

bool TextFileReader::readRest(QByteArray &rest)
{
    rest = data_.mid(pos_);
    data_.clear();
    pos_ = 0;
    if (file_) {
        rest += file_->readAll();
        if (file_->error() != QFileDevice::NoError) {
            readFailed_ = true;
            error_ = file_->errorString();
        }
        file_.reset();
    }
    return !readFailed_;
}

qsizetype TextFileReader::lineEndLength(qsizetype k)
{
    if (!has(k))
        return 0;
    if (at(k) == '\n')
        return 1;
    if (at(k) == '\r' && has(k + 1) && at(k + 1) == '\n')
        return 2;
    return 0;
}

bool TextFileReader::readRawLine(QByteArray &line)
{
    if (atEnd())
        return false;
    qsizetype searched = 0;
    for (;;) {
        const qsizetype lf = data_.indexOf('\n', pos_ + searched);
        if (lf >= 0) {
            const qsizetype k = lf - pos_;
            const qsizetype length = k > 0 && at(k - 1) == '\r' ? k - 1 : k;
            line = data_.mid(pos_, length);
            advance(k + 1);
            return true;
        }
        searched = data_.size() - pos_;
        if (!readMore()) {
            line = data_.mid(pos_);
            advance(data_.size() - pos_);
            return true;
        }
    }
}

bool TextFileReader::readLine(QString &line)
{
    QByteArray bytes;
    if (!readRawLine(bytes))
        return false;
    line = QString::fromUtf8(bytes);
    return true;
}

bool TextFileReader::readNumber(double &v)
{
    qsizetype k = 0;
    for (;;) {
        if (has(k) && IsBlank(at(k))) {
            ++k;
        } else if (const qsizetype le = lineEndLength(k)) {
            k += le;
        } else {
            break;
        }
    }
    if (!has(k))
        return false;

    const qsizetype start = k;
    while (has(k) && !IsBlank(at(k)) && at(k) != ',' && lineEndLength(k) == 0)
        ++k;
    double value = 0.0;
    if (!ParseFileNumber(QString::fromUtf8(data_.constData() + pos_ + start, k - start), value))
        return false;

    // The blanks after the value, then one comma or one line end.
    while (has(k) && IsBlank(at(k)))
        ++k;
    if (has(k) && at(k) == ',')
        ++k;
    else
        k += lineEndLength(k);

    v = value;
    advance(k);
    return true;
}

bool TextFileReader::readText(QString &v)
{
    qsizetype k = 0;
    while (has(k) && IsBlank(at(k)))
        ++k;
    if (!has(k)) {
        // Trailing blanks at the very end still make a (blank) last line.
        if (k == 0)
            return false;
        v.clear();
        advance(k);
        return true;
    }

    // A quoted text counts only when nothing but blanks stands between its
    // closing quote and the end of the value.
    if (at(k) == '"') {
        qsizetype close = k + 1;
        while (has(close) && at(close) != '"' && at(close) != '\n')
            ++close;
        if (has(close) && at(close) == '"') {
            qsizetype q = close + 1;
            while (has(q) && IsBlank(at(q)))
                ++q;
            if (!has(q) || at(q) == ',' || lineEndLength(q) != 0) {
                v = QString::fromUtf8(data_.constData() + pos_ + k + 1, close - k - 1);
                advance(has(q) && at(q) == ',' ? q + 1 : q + lineEndLength(q));
                return true;
            }
        }
    }

    const qsizetype start = k;
    while (has(k) && at(k) != ',' && lineEndLength(k) == 0)
        ++k;
    qsizetype end = k;
    while (end > start && IsBlank(at(end - 1)))
        --end;
    v = QString::fromUtf8(data_.constData() + pos_ + start, end - start);
    advance(has(k) && at(k) == ',' ? k + 1 : k + lineEndLength(k));
    return true;
}

} // namespace tv
