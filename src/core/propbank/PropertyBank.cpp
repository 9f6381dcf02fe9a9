#include "core/propbank/PropertyBank.h"

#include "core/model/NumberForm.h"
#include "core/platform/InstallFolder.h"
#include "core/platform/TextFile.h"

#include <QByteArrayList>

#include <cstring>
#include <utility>
#include <vector>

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

// One line of the bank as read: where its bytes start, how many there are
// without the line end, and where the next line starts.
struct RawLine {
    qsizetype begin = 0;
    qsizetype length = 0;
    qsizetype next = 0;
    bool endsWithCrLf = false;   // written back as it stands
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
        line.begin = pos_;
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
    QByteArray bytes(const RawLine &line) const { return data_.mid(line.begin, line.length); }
    bool is(const RawLine &line, const QByteArray &b) const
    {
        return line.length == b.size() && std::memcmp(data_.constData() + line.begin, b.constData(), size_t(b.size())) == 0;
    }

private:
    const QByteArray &data_;
    qsizetype pos_ = 0;
};

// The new bank as changes to the bytes read, in file order: each replaces
// the bytes from `begin` to `end` with `with`. A line kept with CR LF needs
// none, so a rewrite of a bank written by the program is a few changes.
struct Change {
    qsizetype begin;
    qsizetype end;
    QByteArray with;
};

class BankChanges {
public:
    // A line kept: only its line end may change.
    void keep(const RawLine &line)
    {
        if (!line.endsWithCrLf)
            changes_.push_back({line.begin + line.length, line.next, QByteArrayLiteral("\r\n")});
    }
    void replace(qsizetype begin, qsizetype end, const QByteArrayList &lines)
    {
        QByteArray with;
        for (const QByteArray &l : lines)
            with += l + "\r\n";
        changes_.push_back({begin, end, with});
    }
    // The bytes read with the changes made. A few changes are made in place
    // (the bytes read are this bank's own); many are gathered in one pass.
    QByteArray apply(QByteArray read) const
    {
        if (changes_.size() <= 64) {
            for (auto it = changes_.crbegin(); it != changes_.crend(); ++it)
                read.replace(it->begin, it->end - it->begin, it->with);
            return read;
        }
        QByteArray out;
        out.reserve(read.size() + read.size() / 16);
        qsizetype from = 0;
        for (const Change &c : changes_) {
            out.append(read.constData() + from, c.begin - from);
            out.append(c.with);
            from = c.end;
        }
        out.append(read.constData() + from, read.size() - from);
        return out;
    }

private:
    std::vector<Change> changes_;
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
    QByteArray read;
    {
        TextFileReader in;
        if (!in.open(bankPath) || !in.readRest(read))
            return BankStatus::Error;
    }

    // The whole new bank is worked out first: a damaged bank is left alone
    // rather than written back with what could be read of it. Records left
    // as they are keep their bytes.
    LineCursor cursor(read);
    BankChanges changes;
    bool newWritten = false;
    RawLine endLine;
    for (;;) {
        RawLine nameLine;
        if (!cursor.next(nameLine))
            return BankStatus::Error;
        if (cursor.is(nameLine, QByteArrayLiteral("END"))) {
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
            const int order = CompareNameBytes(cursor.bytes(nameLine), nameBytes);
            if (order == 0)
                return BankStatus::Error;   // a second record of one name
            if (order > 0 && !newWritten) {
                changes.replace(nameLine.begin, nameLine.begin, BankRecordLines(name, values));
                newWritten = true;
            }
            break;
        }
        case RewriteKind::Omit:
            if (cursor.is(nameLine, nameBytes)) {
                copy = false;
                changes.replace(nameLine.begin, lines[3].next, {});
            }
            break;
        case RewriteKind::Replace:
            if (!cursor.is(nameLine, nameBytes))
                break;
            copy = false;
            changes.keep(nameLine);
            if (bank == Bank::Chem) {
                QByteArrayList numbers;
                for (int k = 0; k < 4; ++k)
                    numbers << NumberLine(values, 1 + 5 * k);
                changes.replace(lines[0].begin, lines[3].next, numbers);
            } else {
                // The product's phase and constants change; what else the
                // stored record holds is kept.
                BankValues mixed = values;
                BankValues old{};
                if (!ParseNumberLine(cursor.bytes(lines[1]), old, 6)
                    || !ParseNumberLine(cursor.bytes(lines[2]), old, 11))
                    return BankStatus::Error;
                mixed[6] = old[6];
                mixed[7] = old[7];
                for (int j = 12; j <= 15; ++j)
                    mixed[j] = old[j];
                if (!AllFileNumbers(mixed))
                    return BankStatus::Error;
                changes.replace(lines[0].begin, lines[2].next,
                                {NumberLine(mixed, 1), NumberLine(mixed, 6), NumberLine(mixed, 11)});
                changes.keep(lines[3]);
            }
            break;
        }
        if (copy) {
            changes.keep(nameLine);
            for (const RawLine &line : lines)
                changes.keep(line);
        }
    }
    if (kind == RewriteKind::Insert && !newWritten)
        changes.replace(endLine.begin, endLine.begin, BankRecordLines(name, values));
    // "END" with CR LF; the lines after it are dropped.
    changes.replace(endLine.begin, read.size(), {QByteArrayLiteral("END")});

    // The scratch file first, then the bank from the same bytes. Nothing reads
    // the scratch file after a crash, so it is written in place, unsynced;
    // the bank is put in place only when completely written and synced. When
    // either fails, the bank is as it was, and the scratch file gets the
    // bank's bytes back, so that it holds what the bank holds.
    const QByteArray bytes = changes.apply(std::move(read));
    const QString scratchPath = InstallPath(ScratchFileName(bank));
    if (WriteFileInPlace(scratchPath, bytes) && WriteBank(bankPath, bytes))
        return BankStatus::Ok;
    QByteArray kept;
    TextFileReader in;
    if (in.open(bankPath) && in.readRest(kept))
        WriteFileInPlace(scratchPath, kept);
    return BankStatus::Error;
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
