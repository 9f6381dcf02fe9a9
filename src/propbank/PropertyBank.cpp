#include "propbank/PropertyBank.h"

#include "model/NumberForm.h"
#include "platform/InstallFolder.h"
#include "platform/TextFile.h"

#include <QByteArrayList>

#include <cstring>

namespace tv {

namespace {

bool IsEndLine(const QByteArray &line)
{
    return line == "END";
}

// A name line as text; bytes that are not UTF-8 survive (TextFromBytes).
QString NameOf(const QByteArray &line)
{
    return TextFromBytes(line);
}

// Names compare by their bytes as the bank holds them, so that two names
// differing in a byte that is not UTF-8 stay apart.
int CompareNameBytes(const QByteArray &a, const QByteArray &b)
{
    const int c = std::memcmp(a.constData(), b.constData(), static_cast<size_t>(qMin(a.size(), b.size())));
    if (c != 0)
        return c < 0 ? -1 : 1;
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool AllFileNumbers(const BankValues &values)
{
    for (std::size_t j = 1; j < values.size(); ++j)
        if (!IsFileNumber(values[j]))
            return false;
    return true;
}

// Passes over `count` lines; false when the file ends first.
bool SkipLines(TextFileReader &in, int count)
{
    QByteArray line;
    for (int i = 0; i < count; ++i)
        if (!in.readRawLine(line))
            return false;
    return true;
}

// The five values of one number line, into values[first] to values[first + 4].
// Values are separated by blanks or tabs, with at most one comma between two
// of them. Fewer or more than five numbers, or a field that is not a number
// or not finite in single precision (the banks never hold one, and a box
// would show it as "Inf" or "NaN"), makes the line malformed; `values` is
// then untouched.
bool ParseNumberLine(const QByteArray &line, BankValues &values, int first)
{
    float read[5];
    int count = 0;
    const qsizetype n = line.size();
    qsizetype p = 0;
    auto blank = [&](qsizetype i) { return line[i] == ' ' || line[i] == '\t'; };
    for (;;) {
        while (p < n && blank(p))
            ++p;
        if (p >= n)
            break;
        const qsizetype start = p;
        while (p < n && !blank(p) && line[p] != ',')
            ++p;
        double v = 0.0;
        if (count == 5 || !ParseFileNumber(QString::fromUtf8(line.constData() + start, p - start), v))
            return false;
        const float f = ToSingle(v);
        if (!IsFileNumber(f))
            return false;
        read[count++] = f;
        while (p < n && blank(p))
            ++p;
        if (p < n && line[p] == ',')
            ++p;
    }
    if (count != 5)
        return false;
    for (int k = 0; k < 5; ++k)
        values[first + k] = read[k];
    return true;
}

// Reads the four number lines of the record whose name line was just read.
bool ReadRecordValues(TextFileReader &in, Bank bank, BankValues &values)
{
    QByteArray lines[4];
    for (QByteArray &line : lines)
        if (!in.readRawLine(line))
            return false;
    if (bank == Bank::Agri)
        // Only the heat-capacity constants of a product are looked up; the
        // lines of fixed values are not read.
        return ParseNumberLine(lines[1], values, 6) && ParseNumberLine(lines[2], values, 11);
    for (int k = 0; k < 4; ++k)
        if (!ParseNumberLine(lines[k], values, 1 + 5 * k))
            return false;
    return true;
}

QByteArray NumberLine(const BankValues &values, int first)
{
    QString text;
    for (int j = first; j < first + 5; ++j)
        text += PrintNumberForm(values[j]);
    return text.toUtf8();
}

// Opens the bank and reads up to the first record named `name`, leaving `in`
// right after its name line. `found` is false when "END" comes first.
BankStatus SeekRecord(Bank bank, const QString &name, TextFileReader &in, bool &found)
{
    found = false;
    if (!in.open(InstallPath(BankFileName(bank))))
        return BankStatus::Error;
    const QByteArray wanted = BytesOfText(name);
    QByteArray line;
    for (;;) {
        if (!in.readRawLine(line))
            return BankStatus::Error;
        if (IsEndLine(line))
            return BankStatus::Ok;
        if (line == wanted) {
            found = true;
            return BankStatus::Ok;
        }
        if (!SkipLines(in, 4))
            return BankStatus::Error;
    }
}

} // namespace

QByteArrayList BankRecordLines(const QString &name, const BankValues &values)
{
    QByteArrayList lines{BytesOfText(name)};
    for (int k = 0; k < 4; ++k)
        lines << NumberLine(values, 1 + 5 * k);
    return lines;
}

QString BankFileName(Bank bank)
{
    return bank == Bank::Agri ? QStringLiteral("Phpragri.dat") : QStringLiteral("Phprchem.dat");
}

QString ScratchFileName(Bank bank)
{
    return bank == Bank::Agri ? QStringLiteral("Phpragri.tmp") : QStringLiteral("Phprchem.tmp");
}

int CompareBankNames(const QString &a, const QString &b)
{
    return CompareNameBytes(BytesOfText(a), BytesOfText(b));
}

bool BankNameAccepted(const QString &name)
{
    // A new name must make exactly one name line that no reader takes for
    // the end of the bank.
    return !name.isEmpty() && name != QLatin1String("END") && !name.contains(QLatin1Char('\n'))
        && !name.contains(QLatin1Char('\r'));
}

BankStatus ReadBankNames(Bank bank, QStringList &names)
{
    names.clear();
    TextFileReader in;
    if (!in.open(InstallPath(BankFileName(bank))))
        return BankStatus::Error;
    QByteArray line;
    for (;;) {
        if (!in.readRawLine(line))
            return BankStatus::Error;   // no "END"
        if (IsEndLine(line))
            return BankStatus::Ok;
        if (!SkipLines(in, 4))
            return BankStatus::Error;   // record cut short
        names << NameOf(line);
    }
}

BankStatus FindBankRecord(Bank bank, const QString &name, bool &found, BankValues &values)
{
    values.fill(0.0f);
    TextFileReader in;
    const BankStatus status = SeekRecord(bank, name, in, found);
    if (status != BankStatus::Ok || !found)
        return status;
    BankValues read{};
    if (!ReadRecordValues(in, bank, read)) {
        found = false;
        return BankStatus::Error;
    }
    values = read;
    return BankStatus::Ok;
}

BankStatus BankNameExists(Bank bank, const QString &name, bool &exists)
{
    TextFileReader in;
    return SeekRecord(bank, name, in, exists);
}

namespace {

// One line of the bank as read: its bytes without the line end, and where
// the next line starts.
struct RawLine {
    const char *start = nullptr;
    qsizetype length = 0;
    qsizetype next = 0;
    bool endsWithCrLf = false;   // written back as it stands

    QByteArray bytes() const { return QByteArray(start, length); }
    bool operator==(const QByteArray &b) const
    {
        return length == b.size() && std::memcmp(start, b.constData(), size_t(length)) == 0;
    }
};

// Lines as readRawLine takes them: a line ends at LF, a CR right before it
// belongs to the line end, a last line without LF is a line.
class LineCursor {
public:
    explicit LineCursor(const QByteArray &data) : data_(data) {}
    bool next(RawLine &line)
    {
        const qsizetype n = data_.size();
        if (pos_ >= n)
            return false;
        const char *d = data_.constData();
        const void *lf = std::memchr(d + pos_, '\n', size_t(n - pos_));
        line.start = d + pos_;
        if (!lf) {
            line.length = n - pos_;
            line.next = n;
            line.endsWithCrLf = false;
        } else {
            const qsizetype at = static_cast<const char *>(lf) - d;
            const bool cr = at > pos_ && d[at - 1] == '\r';
            line.length = at - pos_ - (cr ? 1 : 0);
            line.next = at + 1;
            line.endsWithCrLf = cr;
        }
        pos_ = line.next;
        return true;
    }
    qsizetype position() const { return pos_; }

private:
    const QByteArray &data_;
    qsizetype pos_ = 0;
};

// The new bank, gathered from the bytes read: a run of lines kept as they
// stand, each with CR LF already, is copied in one piece; any other line is
// written with CR LF.
class BankBuilder {
public:
    explicit BankBuilder(const QByteArray &read) : read_(read) { out_.reserve(read.size() + 256); }
    void keep(const RawLine &line)
    {
        const qsizetype from = line.start - read_.constData();
        if (!line.endsWithCrLf) {
            flush();
            out_.append(line.start, line.length);
            out_.append("\r\n");
            return;
        }
        if (runEnd_ != from) {
            flush();
            runStart_ = from;
        }
        runEnd_ = line.next;
    }
    void add(const QByteArray &line)
    {
        flush();
        out_.append(line);
        out_.append("\r\n");
    }
    QByteArray take()
    {
        flush();
        return std::move(out_);
    }

private:
    void flush()
    {
        if (runEnd_ > runStart_)
            out_.append(read_.constData() + runStart_, runEnd_ - runStart_);
        runStart_ = runEnd_ = -1;
    }
    const QByteArray &read_;
    QByteArray out_;
    qsizetype runStart_ = -1;
    qsizetype runEnd_ = -1;
};

bool WriteBank(const QString &path, const QByteArray &bytes)
{
    TextFileWriter out(path);
    out.printRaw(bytes);
    return out.commit();
}

} // namespace

BankStatus BankRewrite(Bank bank, RewriteKind kind, const QString &name, const BankValues &values)
{
    const QByteArray nameBytes = BytesOfText(name);
    if (kind == RewriteKind::Insert && !BankNameAccepted(name))
        return BankStatus::Error;
    // A value that is not finite is never written into a bank.
    if (kind != RewriteKind::Omit && !AllFileNumbers(values))
        return BankStatus::Error;

    const QString bankPath = InstallPath(BankFileName(bank));
    TextFileReader in;
    if (!in.open(bankPath))
        return BankStatus::Error;

    // The whole new bank is gathered first: a damaged bank is left alone
    // rather than written back with what could be read of it. Records left
    // as they are keep their bytes, so most of the bank is copied in a few
    // pieces.
    const QByteArray &read = in.bytes();
    LineCursor cursor(read);
    BankBuilder out(read);
    bool newWritten = false;
    auto addRecord = [&out](const QByteArrayList &lines) {
        for (const QByteArray &line : lines)
            out.add(line);
    };
    RawLine endLine;
    for (;;) {
        RawLine nameLine;
        if (!cursor.next(nameLine))
            return BankStatus::Error;
        if (nameLine == QByteArray("END")) {
            endLine = nameLine;
            break;
        }
        RawLine lines[4];
        for (RawLine &line : lines)
            if (!cursor.next(line))
                return BankStatus::Error;

        bool copy = true;
        switch (kind) {
        case RewriteKind::Insert: {
            const int order = CompareNameBytes(nameLine.bytes(), nameBytes);
            if (order == 0)
                return BankStatus::Error;   // a second record of one name
            if (order > 0 && !newWritten) {
                addRecord(BankRecordLines(name, values));
                newWritten = true;
            }
            break;
        }
        case RewriteKind::Omit:
            copy = !(nameLine == nameBytes);
            break;
        case RewriteKind::Replace:
            if (!(nameLine == nameBytes))
                break;
            copy = false;
            out.keep(nameLine);
            if (bank == Bank::Chem) {
                for (int k = 0; k < 4; ++k)
                    out.add(NumberLine(values, 1 + 5 * k));
            } else {
                // The product's phase and constants change; what else the
                // stored record holds is kept.
                BankValues mixed = values;
                BankValues old{};
                if (!ParseNumberLine(lines[1].bytes(), old, 6) || !ParseNumberLine(lines[2].bytes(), old, 11))
                    return BankStatus::Error;
                mixed[6] = old[6];
                mixed[7] = old[7];
                for (int j = 12; j <= 15; ++j)
                    mixed[j] = old[j];
                if (!AllFileNumbers(mixed))
                    return BankStatus::Error;
                out.add(NumberLine(mixed, 1));
                out.add(NumberLine(mixed, 6));
                out.add(NumberLine(mixed, 11));
                out.keep(lines[3]);
            }
            break;
        }
        if (copy) {
            out.keep(nameLine);
            for (const RawLine &line : lines)
                out.keep(line);
        }
    }
    if (kind == RewriteKind::Insert && !newWritten)
        addRecord(BankRecordLines(name, values));
    // Lines after "END" are dropped.
    out.keep(endLine);

    // The scratch file first, then the bank from the same bytes; each is put
    // in place only when completely written.
    const QByteArray bytes = out.take();
    if (!WriteBank(InstallPath(ScratchFileName(bank)), bytes))
        return BankStatus::Error;
    if (!WriteBank(bankPath, bytes))
        return BankStatus::Error;
    return BankStatus::Ok;
}

BankValues AgriRecordValues(int productPhase, float liquidA, float liquidB, float solidA, float solidB)
{
    const bool liquid = productPhase == 2;
    BankValues v{};
    v[1] = 1.0f;
    v[2] = liquid ? 0.0f : NeverReached;
    v[3] = NeverReached;
    v[8] = liquid ? liquidA : 0.0f;
    v[9] = liquid ? liquidB : 0.0f;
    v[10] = liquid ? 0.0f : solidA;
    v[11] = liquid ? 0.0f : solidB;
    v[16] = NeverReached;
    v[17] = NeverReached;
    return v;
}

} // namespace tv
