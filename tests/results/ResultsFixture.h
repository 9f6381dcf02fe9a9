#pragma once
// Results files for the tests: the shipped pair (a data file and the engine
// output that answers it), flowsheets of any size written through the data
// file writer, and a corpus of malformed results files.

#include "core/files/FlowsheetDataFile.h"
#include "core/model/Codes.h"
#include "core/platform/TextFile.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

namespace tvtest {

inline QByteArray ReadWhole(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// The shipped pair; `dir` is the folder of the shipped files.
inline QByteArray FixtureDataFile(const QString &dir) { return ReadWhole(dir + QStringLiteral("/run.tvd")); }
inline QByteArray FixtureEngineOutput(const QString &dir)
{
    return ReadWhole(dir + QStringLiteral("/run-engine-output.tmp"));
}

// A data part with `components` components "C1".."Cn" (molecular weight
// 18), one feed into unit 1, and one stream pressure set whose outlet is
// product 1.
inline QByteArray DataPart(int components)
{
    tv::FlowsheetModel m;
    m.FlowsheetTitle = QStringLiteral("Data title");
    m.ComponentCount = static_cast<std::int16_t>(components);
    m.PropertyCount = 21;
    m.FeedCount = 1;
    m.UnitCount = 1;
    for (int i = 1; i <= components; ++i) {
        m.ComponentNames(i) = QStringLiteral("C%1").arg(i);
        m.ComponentProperty(i, 1) = 18.0f;
        m.ComponentProperty(i, 21) = 18.0f;
        m.PropertiesAsFiled(i) = 1;
    }
    m.StreamTable(1, 1) = tv::FeedId(1);
    m.StreamTable(1, 2) = 1;
    m.UnitTable(1, 1) = 1;
    m.UnitTable(1, 2) = 2;
    m.UnitTable(1, 3) = 10;
    m.UnitTable(1, 4) = tv::ProductId(1);
    m.UnitTable(1, 9) = 1;
    m.UnitTable(1, 10) = 200;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.tvd"));
    tv::TextFileWriter out(path);
    if (!tv::PrintFlowsheetData(m, out) || !out.commit())
        return QByteArray();
    return ReadWhole(path);
}

// A result section for DataPart: `columns` values a stream, `names` component
// records, one feed, and unit 1 with `outlets` outlet streams.
inline QByteArray ResultPart(int columns, int names, int outlets)
{
    QByteArray s = "Result title\r\n";
    s += " 1  " + QByteArray::number(columns) + " \r\n";
    for (int i = 1; i <= names; ++i)
        s += "C" + QByteArray::number(i) + "\r\n 18 \r\n";
    s += " 0  1 \r\n";
    auto record = [&](const QByteArray &source, const QByteArray &target) {
        QByteArray r = " " + source + "  " + target + "  2  300  101  -5";
        for (int c = 7; c <= columns; ++c)
            r += "  " + QByteArray::number(c);
        return r + " \r\n";
    };
    s += record(".1", "1");
    s += " 1  " + QByteArray::number(outlets) + " \r\n";
    for (int k = 1; k <= outlets; ++k)
        s += record("1", ".1");
    s += " 0  0  0 \r\n";
    return s;
}

struct Malformed {
    const char *name;
    QByteArray file;
};

inline QByteArray Replaced(QByteArray s, const QByteArray &from, const QByteArray &to)
{
    const qsizetype at = s.indexOf(from);
    if (at < 0)
        return QByteArray("replacement not found: ") + from;
    return s.replace(at, from.size(), to);
}

// Results files that must be refused, made from the shipped pair.
inline QList<Malformed> MalformedResults(const QByteArray &data, const QByteArray &result)
{
    const QByteArray whole = data + result;
    const QByteArray withoutClosing = whole.left(whole.lastIndexOf(" 0  0  0 \r\n"));
    return {
        {"empty file", QByteArray()},
        {"ends inside the data part", data.left(data.size() / 2)},
        {"data part only", data},
        {"ends before the closing values", withoutClosing},
        {"two closing values", withoutClosing + " 0  0 \r\n"},
        {"unit count differs from the data part", data + Replaced(result, " 2  8 ", " 3  8 ")},
        {"unit count above 10", data + Replaced(result, " 2  8 ", " 11  8 ")},
        {"column count differs from the components", data + Replaced(result, " 2  8 ", " 2  9 ")},
        {"column count 6", data + Replaced(result, " 2  8 ", " 2  6 ")},
        {"column count 3", data + Replaced(result, " 2  8 ", " 2  3 ")},
        {"feed count differs", data + Replaced(result, " 0  1 ", " 0  2 ")},
        {"negative outlet count", data + Replaced(result, " 1  1 \r\n", " 1 -1 \r\n")},
        {"outlet count beyond 16 bits", data + Replaced(result, " 1  1 \r\n", " 1  40000 \r\n")},
        {"unit count beyond 16 bits", data + Replaced(result, " 2  8 ", " 70000  8 ")},
        {"stream value not a number", data + Replaced(result, "298.4", "warm")},
        {"molecular weight not a number", data + Replaced(result, " 18.015 ", " heavy ")},
        {"stream value beyond single precision", data + Replaced(result, "298.4", "1E+39")},
        {"stream value NaN", data + Replaced(result, "298.4", "NaN")},
        {"molecular weight infinite", data + Replaced(result, " 46.069 ", " Inf ")},
        {"data part unit of type 23", Replaced(data, " 2  3  11 ", " 2  23  11 ") + result},
        {"data part with eleven units", Replaced(data, " 2  21  1  2 ", " 2  21  1  11 ") + result},
        {"data part with 15 components", Replaced(data, " 2  21  1  2 ", " 15  21  1  2 ") + result},
    };
}

} // namespace tvtest
