#include "TestMain.h"
#include "TestSupport.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace tv;

namespace {

const QString App = QStringLiteral("Tarvento");
const QString Section = QStringLiteral("Settings");

QByteArray ReadBytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // Values come back as saved, and the file stays one QSettings reads alike.
    void valuesRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("whole number") << "1234";
        QTest::newRow("fraction") << "1234.5";
        QTest::newRow("negative exponent") << "-1.5e-07";
        QTest::newRow("empty") << "";
        QTest::newRow("comma") << "a, b";
        QTest::newRow("quotes and backslash") << "say \"x\\y\"";
        QTest::newRow("leading blank") << " 5";
        QTest::newRow("at sign") << "@Variant";
        QTest::newRow("semicolon and equals") << "a;b=c";
        QTest::newRow("accented") << QString::fromUtf8("caf\xc3\xa9");
    }
    void valuesRoundTrip()
    {
        QFETCH(QString, value);
        tvtest::TempSettingsFile store;
        QVERIFY(SaveSetting(App, Section, QStringLiteral("MainLeft"), value));
        QVERIFY(SaveSetting(App, Section, QStringLiteral("MainTop"), QStringLiteral("7")));
        QCOMPARE(GetSetting(App, Section, QStringLiteral("MainLeft"), QStringLiteral("<none>")), value);
        QCOMPARE(GetSetting(App, Section, QStringLiteral("MainTop"), QStringLiteral("<none>")), QStringLiteral("7"));
        QCOMPARE(GetSetting(App, Section, QStringLiteral("MainWidth"), QStringLiteral("<none>")),
                 QStringLiteral("<none>"));
        QSettings qt(store.path(), QSettings::IniFormat);
        QCOMPARE(qt.value(QStringLiteral("Settings/MainLeft")).toString(), value);
    }

    // A store that QSettings wrote is read, and a save changes only its line.
    void storeWrittenByQSettings()
    {
        tvtest::TempSettingsFile store;
        {
            QSettings qt(store.path(), QSettings::IniFormat);
            qt.setValue(QStringLiteral("Other/Name"), QStringLiteral("a, b"));
            qt.setValue(QStringLiteral("Settings/MainLeft"), QStringLiteral("100"));
            qt.setValue(QStringLiteral("Settings/MainTop"), QStringLiteral("200"));
            qt.sync();
            QCOMPARE(qt.status(), QSettings::NoError);
        }
        const QByteArray before = ReadBytes(store.path());
        QCOMPARE(GetSetting(App, Section, QStringLiteral("MainTop"), QString()), QStringLiteral("200"));
        QCOMPARE(GetSetting(App, QStringLiteral("Other"), QStringLiteral("Name"), QString()), QStringLiteral("a, b"));

        QVERIFY(SaveSetting(App, Section, QStringLiteral("MainTop"), QStringLiteral("250")));
        QByteArray expected = before;
        expected.replace("MainTop=200", "MainTop=250");
        QCOMPARE(ReadBytes(store.path()), expected);
        QVERIFY(SaveSetting(App, Section, QStringLiteral("MainWidth"), QStringLiteral("9000")));
        QVERIFY(SaveSetting(App, QStringLiteral("New"), QStringLiteral("Key"), QStringLiteral("1")));

        QSettings qt(store.path(), QSettings::IniFormat);
        QCOMPARE(qt.value(QStringLiteral("Other/Name")).toString(), QStringLiteral("a, b"));
        QCOMPARE(qt.value(QStringLiteral("Settings/MainLeft")).toString(), QStringLiteral("100"));
        QCOMPARE(qt.value(QStringLiteral("Settings/MainTop")).toString(), QStringLiteral("250"));
        QCOMPARE(qt.value(QStringLiteral("Settings/MainWidth")).toString(), QStringLiteral("9000"));
        QCOMPARE(qt.value(QStringLiteral("New/Key")).toString(), QStringLiteral("1"));
    }

    // Saves made in quick succession are each read back at once.
    void everySaveIsSeen()
    {
        tvtest::TempSettingsFile store;
        for (int i = 10; i < 40; ++i) {
            QVERIFY(SaveSetting(App, Section, QStringLiteral("MainLeft"), QString::number(i)));
            QCOMPARE(GetSetting(App, Section, QStringLiteral("MainLeft"), QString()), QString::number(i));
        }
    }

    // A save that cannot be made says so and leaves the old store alone.
    // A save that would give the file the bytes it has leaves it untouched;
    // any other save writes it whole, in the store's own form.
    void saveWritesOnlyAChange_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("same value") << QByteArray("[Settings]\nk=v\n") << "v" << false
                                    << QByteArray("[Settings]\nk=v\n");
        QTest::newRow("other value") << QByteArray("[Settings]\nk=v\n") << "w" << true
                                     << QByteArray("[Settings]\nk=w\n");
        QTest::newRow("same value, CR LF lines") << QByteArray("[Settings]\r\nk=v\r\n") << "v" << true
                                                 << QByteArray("[Settings]\nk=v\n");
        QTest::newRow("same value, no last line end") << QByteArray("[Settings]\nk=v") << "v" << true
                                                      << QByteArray("[Settings]\nk=v\n");
        QTest::newRow("same value, blanks round the equals sign")
            << QByteArray("[Settings]\nk = v\n") << "v" << true << QByteArray("[Settings]\nk=v\n");
        QTest::newRow("key not stored yet") << QByteArray("[Other]\nk=v\n") << "v" << true
                                            << QByteArray("[Other]\nk=v\n\n[Settings]\nk=v\n");
    }
    void saveWritesOnlyAChange()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, value);
        QFETCH(bool, written);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath("store.ini");
        const QString previous = SetSettingsFileForTests(path);
        WriteBytes(path, before);
        const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
        QVERIFY(tvtest::SetModified(path, old));
        const bool saved = SaveSetting(App, Section, "k", value);
        SetSettingsFileForTests(previous);
        QVERIFY(saved);
        QCOMPARE(ReadBytes(path), after);
        QCOMPARE(QFileInfo(path).lastModified() != old, written);
    }

    // Several keys come from one reading, each with its own default.
    void severalKeysAtOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("store.ini");
        const QString previous = SetSettingsFileForTests(path);
        WriteBytes(path, "[Settings]\na=1\nc=\n[Other]\nb=2\n");
        const QStringList got = GetSettings(App, Section, {{"a", "x"}, {"b", "y"}, {"c", "z"}});
        SetSettingsFileForTests(previous);
        QCOMPARE(got, (QStringList{"1", "y", ""}));
    }

    void failedSaveKeepsTheOldStore()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("file"));
        WriteBytes(blocker, "not a folder");
        const QString previous = SetSettingsFileForTests(dir.filePath(QStringLiteral("file/settings.ini")));
        const bool saved = SaveSetting(App, Section, QStringLiteral("MainLeft"), QStringLiteral("1"));
        SetSettingsFileForTests(previous);
        QVERIFY(!saved);
        QCOMPARE(ReadBytes(blocker), QByteArray("not a folder"));

        // The store is a folder: nothing can be read or written there.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("settings.ini")));
        SetSettingsFileForTests(dir.filePath(QStringLiteral("settings.ini")));
        const bool savedOverFolder = SaveSetting(App, Section, QStringLiteral("MainLeft"), QStringLiteral("1"));
        SetSettingsFileForTests(previous);
        QVERIFY(!savedOverFolder);
    }

    // On a full disk the save fails; the old store stays byte for byte and
    // no empty or partial file is left beside it.
    void fullDiskKeepsTheOldStore()
    {
        tvtest::FullDisk disk;
        if (!disk.ready())
            QSKIP(qPrintable(disk.skipReason()));
        disk.asSettingsStore(QStringLiteral("settings.ini"));
        QVERIFY(SaveSetting(App, Section, QStringLiteral("MainLeft"), QStringLiteral("100")));
        QVERIFY(SaveSetting(App, Section, QStringLiteral("MainTop"), QStringLiteral("200")));
        const QByteArray before = disk.read(QStringLiteral("settings.ini"));
        disk.fill();

        QVERIFY(!SaveSetting(App, Section, QStringLiteral("MainWidth"), QString(3000, QLatin1Char('9'))));
        QVERIFY(!SaveSetting(App, Section, QStringLiteral("MainLeft"), QStringLiteral("5")));
        QCOMPARE(disk.read(QStringLiteral("settings.ini")), before);
        QCOMPARE(disk.entries(), QStringList{"settings.ini"});
        QCOMPARE(GetSetting(App, Section, QStringLiteral("MainLeft"), QString()), QStringLiteral("100"));
    }
};

TV_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
