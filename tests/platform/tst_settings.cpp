#include "TestMain.h"
#include "TestSupport.h"
#include "core/platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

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

[[nodiscard]] bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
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
        QVERIFY(WriteBytes(path, before));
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
        QVERIFY(WriteBytes(path, "[Settings]\na=1\nc=\n[Other]\nb=2\n"));
        const QStringList got = GetSettings(App, Section, {{"a", "x"}, {"b", "y"}, {"c", "z"}});
        SetSettingsFileForTests(previous);
        QCOMPARE(got, (QStringList{"1", "y", ""}));
    }

    void failedSaveKeepsTheOldStore()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("file"));
        QVERIFY(WriteBytes(blocker, "not a folder"));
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

    // Where a save puts its keys: over the first line of the section that
    // has the key, else after the section's last entry, else in a section
    // added at the end; every other line keeps its bytes.
    void saveChangesOnlyItsLines_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QStringList>("keys");   // key=value
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no store yet") << QByteArray() << QStringList{"MainLeft=1", "MainTop=2"}
                                      << QByteArray("[Settings]\nMainLeft=1\nMainTop=2\n");
        QTest::newRow("replaced in place, new key after the last entry")
            << QByteArray("[Settings]\nMainTop=5\nMainLeft=6\n\n[Other]\nMainWidth=7\n")
            << QStringList{"MainLeft=1", "MainWidth=3"}
            << QByteArray("[Settings]\nMainTop=5\nMainLeft=1\nMainWidth=3\n\n[Other]\nMainWidth=7\n");
        QTest::newRow("the first of two lines of a key")
            << QByteArray("[Settings]\nMainLeft=6\nMainLeft=8\n") << QStringList{"MainLeft=1"}
            << QByteArray("[Settings]\nMainLeft=1\nMainLeft=8\n");
        QTest::newRow("the section twice: the key where it is, else after the second")
            << QByteArray("[Settings]\nMainTop=5\n[Other]\nx=1\n[Settings]\nMainLeft=6\n\n")
            << QStringList{"MainTop=2", "MainWidth=3", "MainHeight=4"}
            << QByteArray("[Settings]\nMainTop=2\n[Other]\nx=1\n[Settings]\nMainLeft=6\nMainWidth=3\nMainHeight=4\n\n");
        QTest::newRow("comments and other lines stay, keys follow them")
            << QByteArray("; kept\r\n[Settings]\r\n;MainLeft=9\r\nodd line\r\n\r\n\r\n")
            << QStringList{"MainLeft=1"}
            << QByteArray("; kept\n[Settings]\n;MainLeft=9\nodd line\nMainLeft=1\n\n\n");
        QTest::newRow("empty section: right after its name")
            << QByteArray("[ Settings ]\n\n[Other]\nx=1") << QStringList{"MainLeft=1"}
            << QByteArray("[ Settings ]\nMainLeft=1\n\n[Other]\nx=1\n");
        QTest::newRow("new section after a blank line")
            << QByteArray("[Other]\nx=1\r") << QStringList{"MainLeft=1"}
            << QByteArray("[Other]\nx=1\n\n[Settings]\nMainLeft=1\n");
        QTest::newRow("new section, blank line already there")
            << QByteArray("[Other]\nx=1\n  \n") << QStringList{"MainLeft=1"}
            << QByteArray("[Other]\nx=1\n  \n[Settings]\nMainLeft=1\n");
        QTest::newRow("a key given twice keeps its last value")
            << QByteArray("[Settings]\nMainTop=5\n") << QStringList{"MainLeft=1", "MainTop=2", "MainLeft=3"}
            << QByteArray("[Settings]\nMainTop=2\nMainLeft=3\n");
        QTest::newRow("blanks around a stored key")
            << QByteArray("[Settings]\n  MainLeft = 6 \n") << QStringList{"MainLeft=1"}
            << QByteArray("[Settings]\nMainLeft=1\n");
    }
    void saveChangesOnlyItsLines()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, keys);
        QFETCH(QByteArray, after);
        tvtest::TempSettingsFile store;
        if (!before.isNull())
            QVERIFY(WriteBytes(store.path(), before));
        std::vector<std::pair<QString, QString>> values;
        for (const QString &k : keys)
            values.emplace_back(k.section(QLatin1Char('='), 0, 0), k.section(QLatin1Char('='), 1));
        QVERIFY(SaveSettings(App, Section, values));
        QCOMPARE(ReadBytes(store.path()), after);
    }

    // A lookup reads the store up to the key it looks for and no further, a
    // pipe as a regular file.
    void lookupStopsAtItsKey_data()
    {
        QTest::addColumn<int>("source");
        for (tvtest::LongSource s : {tvtest::LongSource::Pipe, tvtest::LongSource::RegularFile})
            QTest::newRow(tvtest::LongSourceName(s)) << int(s);
    }
    void lookupStopsAtItsKey()
    {
        QFETCH(int, source);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        const QByteArray head("[Settings]\r\nMainTop=30\r\nMainLeft=100\r\n");
        tvtest::LongFeed feed(tvtest::LongSource(source), path, head, "[Other]\r\nName=a long store\r\n", 32 << 20);
        QVERIFY(feed.ready());
        const QString previous = SetSettingsFileForTests(path);
        const QString value = GetSetting(App, Section, QStringLiteral("MainLeft"), QString());
        SetSettingsFileForTests(previous);
        QCOMPARE(value, QStringLiteral("100"));
        const qint64 taken = feed.taken();
        QVERIFY2(taken < head.size() + tvtest::LongFeed::Slack, qPrintable(QString::number(taken)));
    }

    // A save that cannot be written (the disk takes a few bytes of it at
    // most) fails with the system's reason; the old store stays byte for byte
    // and no empty or partial file is left beside it.
    void failedWriteKeepsTheOldStore_data()
    {
        QTest::addColumn<int>("how");
        for (tvtest::WriteFailure how : tvtest::WriteFailures())
            QTest::newRow(tvtest::WriteFailureName(how)) << int(how);
    }
    void failedWriteKeepsTheOldStore()
    {
        QFETCH(int, how);
        tvtest::FailingDisk disk{tvtest::WriteFailure(how)};
        disk.asSettingsStore(QStringLiteral("settings.ini"));
        QVERIFY(SaveSetting(App, Section, QStringLiteral("MainLeft"), QStringLiteral("100")));
        QVERIFY(SaveSetting(App, Section, QStringLiteral("MainTop"), QStringLiteral("200")));
        const QByteArray before = disk.read(QStringLiteral("settings.ini"));

        QString why;
        QString whySmall;
        disk.failWrites();
        const bool savedLong = SaveSetting(App, Section, QStringLiteral("MainWidth"), QString(3000, QLatin1Char('9')), &why);
        const bool savedSmall = SaveSetting(App, Section, QStringLiteral("MainLeft"), QStringLiteral("5"), &whySmall);
        disk.restore();

        QVERIFY(!savedLong);
        QCOMPARE(why, disk.reason());
        QVERIFY(!savedSmall);
        QCOMPARE(whySmall, disk.reason());
        QCOMPARE(disk.read(QStringLiteral("settings.ini")), before);
        QCOMPARE(disk.entries(), QStringList{"settings.ini"});
        QCOMPARE(GetSetting(App, Section, QStringLiteral("MainLeft"), QString()), QStringLiteral("100"));
    }
};

TV_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
