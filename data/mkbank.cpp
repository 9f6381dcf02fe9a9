// Compiles the handbook sources of the two property banks into the bank
// layout the program reads: agricultural.tsv into Phpragri.dat and
// chemicals.tsv into Phprchem.dat, each with its scratch file holding the
// same bank, as a rewrite would leave it.
//
// Sources are tab-separated, one entry a line, '#' starts a comment line:
//   agricultural.tsv: name, phase ("solid" or "liquid"), a, b, source
//   chemicals.tsv:    name, properties 1 to 20, source
// The source column names the handbook figures of the entry; it is checked to
// be there but not written into the bank.

#include "core/model/NumberForm.h"
#include "core/propbank/PropertyBank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Entry {
    QString name;
    tv::BankValues values{};
    int line = 0;
};

[[noreturn]] void fail(const QString &file, int line, const QString &what)
{
    std::fprintf(stderr, "%s:%d: %s\n", qPrintable(file), line, qPrintable(what));
    std::exit(1);
}

float number(const QString &file, int line, const QString &field)
{
    double v = 0;
    if (!tv::ParseFileNumber(field.trimmed(), v))
        fail(file, line, QStringLiteral("not a number: '%1'").arg(field));
    return static_cast<float>(v);
}

std::vector<Entry> readSource(const QString &file, bool agri)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(file, 0, QStringLiteral("cannot open"));
    QTextStream in(&f);
    std::vector<Entry> entries;
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNo;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const QStringList cols = line.split(QLatin1Char('\t'));
        const int expected = agri ? 5 : 22;
        if (cols.size() != expected)
            fail(file, lineNo, QStringLiteral("%1 columns, %2 expected").arg(cols.size()).arg(expected));
        Entry e;
        e.name = cols[0];
        e.line = lineNo;
        if (e.name.isEmpty() || e.name == QLatin1String("END") || e.name != e.name.trimmed())
            fail(file, lineNo, QStringLiteral("name not accepted: '%1'").arg(e.name));
        if (cols.last().trimmed().isEmpty())
            fail(file, lineNo, QStringLiteral("no source given for %1").arg(e.name));
        if (agri) {
            const QString phase = cols[1].trimmed();
            const float a = number(file, lineNo, cols[2]);
            const float b = number(file, lineNo, cols[3]);
            if (phase == QLatin1String("liquid"))
                e.values = tv::AgriRecordValues(2, a, b, 0, 0);
            else if (phase == QLatin1String("solid"))
                e.values = tv::AgriRecordValues(1, 0, 0, a, b);
            else
                fail(file, lineNo, QStringLiteral("phase must be solid or liquid"));
        } else {
            for (int j = 1; j <= 20; ++j)
                e.values[j] = number(file, lineNo, cols[j]);
        }
        entries.push_back(e);
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry &x, const Entry &y) { return tv::CompareBankNames(x.name, y.name) < 0; });
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i].name == entries[i - 1].name)
            fail(file, entries[i].line, QStringLiteral("name given twice: %1").arg(entries[i].name));
    return entries;
}

QByteArray bankBytes(const std::vector<Entry> &entries)
{
    QByteArray out;
    for (const Entry &e : entries)
        for (const QByteArray &line : tv::BankRecordLines(e.name, e.values))
            out += line + "\r\n";
    out += "END\r\n";
    return out;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        fail(path, 0, QStringLiteral("cannot write"));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: mkbank agricultural.tsv chemicals.tsv outdir\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[3]));
    const QByteArray agri = bankBytes(readSource(QString::fromLocal8Bit(argv[1]), true));
    const QByteArray chem = bankBytes(readSource(QString::fromLocal8Bit(argv[2]), false));
    writeFile(out.filePath(tv::BankFileName(tv::Bank::Agri)), agri);
    writeFile(out.filePath(tv::ScratchFileName(tv::Bank::Agri)), agri);
    writeFile(out.filePath(tv::BankFileName(tv::Bank::Chem)), chem);
    writeFile(out.filePath(tv::ScratchFileName(tv::Bank::Chem)), chem);
    return 0;
}
