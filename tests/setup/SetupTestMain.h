#pragma once
// The mains of the installer's tests. Before anything else they point HOME,
// the XDG folders, the install folder and the medium at a private temporary
// folder, so nothing a test does can reach the user's own files.

#include "SetupFolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace setuptest {

inline void SealSetupProcess()
{
    static QTemporaryDir base(QDir::tempPath() + QStringLiteral("/tarvento-setup-test-XXXXXX"));
    if (!base.isValid())
        qFatal("cannot create a private test folder");
    const QString home = base.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
        const QString folder = base.filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        qputenv(name, QFile::encodeName(folder));
    }
    const QString runtime = base.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // No test installs anywhere but where it says: the default points into
    // the private folder, at a place that does not exist.
    setup::SetInstallFolderForTests(base.filePath(QStringLiteral("no-install/Tarvento")));
    setup::SetMediumFolderForTests(base.filePath(QStringLiteral("no-medium")));
}

} // namespace setuptest

#define SETUP_TEST_MAIN_WITH(AppClass, TestObject)                                                \
    int main(int argc, char **argv)                                                               \
    {                                                                                             \
        setuptest::SealSetupProcess();                                                            \
        AppClass app(argc, argv);                                                                 \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                  \
        TestObject tc;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                \
        return QTest::qExec(&tc, argc, argv);                                                     \
    }

#define SETUP_TEST_MAIN(TestObject) SETUP_TEST_MAIN_WITH(QCoreApplication, TestObject)
#define SETUP_GUI_TEST_MAIN(TestObject) SETUP_TEST_MAIN_WITH(QApplication, TestObject)
