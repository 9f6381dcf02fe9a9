// Build-only: writes the program's icon, as the program draws it, to the icon
// file that is distributed beside the program ("Tarvento.ico", PNG entries)
// and to the PNG pictures that Setup embeds.
//
//   mkicon <folder>

#include "gui/shell/ProgramIcon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QVector>
#include <QtEndian>
#include <cstdio>

namespace {

void put16(QByteArray &out, quint16 v)
{
    const uchar b[2] = {uchar(v & 0xff), uchar(v >> 8)};
    out.append(reinterpret_cast<const char *>(b), 2);
}

void put32(QByteArray &out, quint32 v)
{
    put16(out, quint16(v & 0xffff));
    put16(out, quint16(v >> 16));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush())
        return true;
    std::fprintf(stderr, "mkicon: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: mkicon <folder>\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!QDir().mkpath(out.path()))
        return 1;

    const int sizes[] = {16, 32, 48, 256};
    QVector<QByteArray> pngs;
    for (int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!tv::ProgramIconPixmap(size).toImage().save(&buffer, "PNG"))
            return 1;
        if (!writeFile(out.filePath(QStringLiteral("icon-%1.png").arg(size)), png))
            return 1;
        pngs.append(png);
    }

    // An icon file: its header, one directory entry per size, then the
    // pictures, each stored as a PNG.
    QByteArray ico;
    put16(ico, 0);
    put16(ico, 1);
    put16(ico, quint16(pngs.size()));
    quint32 offset = 6 + 16 * quint32(pngs.size());
    for (int i = 0; i < pngs.size(); ++i) {
        const int size = sizes[i];
        ico.append(char(size >= 256 ? 0 : size));
        ico.append(char(size >= 256 ? 0 : size));
        ico.append(char(0));
        ico.append(char(0));
        put16(ico, 1);
        put16(ico, 32);
        put32(ico, quint32(pngs[i].size()));
        put32(ico, offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        ico.append(png);
    return writeFile(out.filePath(QStringLiteral("Tarvento.ico")), ico) ? 0 : 1;
}
