#pragma once
// Data file fixtures needing no window: the property rows of water and
// ethanol, whole files read and written, files as lines, unit rows.

#include "core/model/FlowsheetModel.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTest>

#include <initializer_list>

namespace tvfiles {

// Properties 1 to 20 as the chemical bank holds them.
inline const float Water[20] = {18.015f, 273.15f, 373.15f, 32240, 1.924f, 0.01055f, -3.596e-06f,
                                75310, 0.6342f, 7249, 109.5f, 0, 6010, 40650, -241800,
                                647.3f, 22120, 18.3036f, 3816.44f, -46.13f};
inline const float Ethanol[20] = {46.069f, 159.1f, 351.4f, 9014, 214.1f, -0.0839f, 1.373e-06f,
                                  -18180, 439.7f, 0, 0, 0, 4931, 38560, -234800,
                                  513.9f, 6140, 18.9119f, 3803.98f, -41.68f};

// A missing file reads as "<missing>", which no file the tests compare holds.
inline QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

[[nodiscard]] inline bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The lines of a file without their line ends, and back with CR LF.
inline QList<QByteArray> Lines(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

inline QByteArray JoinLines(const QList<QByteArray> &lines)
{
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + "\r\n";
    return out;
}

// Columns 1, 2, ... of a unit's row.
inline void SetRow(tv::FlowsheetModel &m, int unit, std::initializer_list<float> columns)
{
    int c = 1;
    for (float v : columns)
        m.UnitTable(unit, c++) = v;
}

} // namespace tvfiles
