#include "WindowFixture.h"

#include "core/editor/Diagram.h"

#include <QImage>
#include <QTest>

namespace tvtest {

void WriteDiagramPictures(const TempInstallFolder &folder)
{
    QImage image(9, 81, QImage::Format_RGB888);
    image.fill(Qt::blue);
    for (const QString &file : tv::DiagramPictureFiles())
        image.save(folder.file(file), "BMP");
}

void WindowFixture::begin(InstallPictures pictures, QSize areaSize)
{
    install.emplace();
    if (pictures == DiagramPictures)
        WriteDiagramPictures(*install);
    if (areaSize.isValid())
        area.emplace(areaSize);
    FreshModel();
    messages.emplace();
}

void WindowFixture::end()
{
    // Taken before the windows close: what their closing says is no
    // message of the test's.
    const QStringList left = messages ? messages->take() : QStringList();
    area.reset();
    messages.reset();
    install.reset();
    if (!left.isEmpty() && !QTest::currentTestFailed())
        QFAIL(qPrintable(QStringLiteral("messages no check looked at: ") + left.join(QLatin1String(" | "))));
}

} // namespace tvtest
