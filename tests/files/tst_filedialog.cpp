// The file window layout and behaviour over a fixed volume list and folder
// tree: the lists, the name box, the path OK builds, and volumes or folders
// that cannot be read.

#include "GuiTestSupport.h"
#include "TestMain.h"
#include "WindowFixture.h"

#include "gui/controls/FileDialog.h"
#include "core/files/FileSystemSource.h"
#include "gui/platform/Twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStorageInfo>

using namespace tv;

namespace {

// A window of each kind whose OK work only records the path.
template <int K>
class TestDialog : public FileDialog {
public:
    // The three flags pair up with the layout rows: results instead of data files, a name box the
    // user may type in, and a centred label. Only kind 2 sets the last, and only kinds 1 and 3 the
    // second.
    static FileDialogKind Kind()
    {
        switch (K) {
        case 0: return {"tstDataFile", "Data File Selection", false, false, false};
        case 1: return {"tstDataFileCr", "Data File Creation", false, true, false};
        case 2: return {"tstResultsFile", "Results File Selection", true, false, true};
        default: return {"tstResultsFileCr", "Results File Creation", true, true, false};
        }
    }
    // Kind() is static, so it can run here, before the base class part of the object exists.
    TestDialog() : FileDialog(Kind()) {}
    QStringList paths;

protected:
    // Called with the finished path once OK has accepted the name. Nothing here closes the window,
    // so a test can press OK several times and read all paths in order.
    void fileOK(const QString &path) override { paths.append(path); }
};
using DataSelection = TestDialog<0>;
using DataCreation = TestDialog<1>;
using ResultsSelection = TestDialog<2>;
using ResultsCreation = TestDialog<3>;

} // namespace

// init and cleanup run around every test function and every data row, so each starts with the same
// volumes, the same folders and /data as the current folder.
class TestFileDialog : public QObject {
    Q_OBJECT

    FixedFileSystem fs_;
    tvtest::WindowFixture fixture_;

private slots:
    void init()
    {
        fixture_.begin();
        // Assigning a fresh object drops the folders, marks and current folder an earlier test
        // left, such as the /media/cd that unreadable() sets. The address stays the same.
        fs_ = FixedFileSystem();
        // The order of these calls is the index in Drive1: 0 is /, 1 is /media/cd, 2 is /home. The
        // tests pass those numbers to driveChosen.
        fs_.addVolume("/", "System");
        fs_.addVolume("/media/cd", "", false);   // no medium
        fs_.addVolume("/home", "Users");
        // Each name tries one side of the pattern: B.TVD must match *.tvd despite its capitals,
        // x.tvdx must not match although it begins the same way, and notes.txt belongs to no list.
        fs_.addFolder("/data", {"a.tvd", "B.TVD", "c.tvr", "notes.txt", "x.tvdx"});
        fs_.addFolder("/data/sub", {"d.tvd"});
        fs_.addFolder("/data/locked");
        // The folder is still listed under /data; only opening it fails.
        fs_.setUnreadable("/data/locked");
        fs_.addFolder("/home/ann", {"e.tvd"});
        fs_.setCurrentFolder("/data");
        // The dialogs work through this pointer to a member, so cleanup has to withdraw it before
        // the test object goes.
        SetFileSystem(&fs_);
    }

    void cleanup()
    {
        // The fixture ends first, while the file system the windows were built on is still
        // installed.
        fixture_.end();
        SetFileSystem(nullptr);
    }

    void layout_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("label");
        // Widths are in twips and go through TwipsToPx before they are compared with the label.
        QTest::addColumn<int>("labelWidth");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("nameEnabled");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("data selection") << 0 << "Data File Name:" << 1455 << false << false
                                        << QStringList{"a.tvd", "B.TVD"};
        QTest::newRow("data creation") << 1 << "Data File Name:" << 1455 << false << true
                                       << QStringList{"a.tvd", "B.TVD"};
        QTest::newRow("results selection") << 2 << "Results File Name:" << 1695 << true << false
                                           << QStringList{"c.tvr"};
        QTest::newRow("results creation") << 3 << "Results File Name:" << 1695 << false << true
                                          << QStringList{"c.tvr"};
    }

    void layout()
    {
        QFETCH(int, which);
        QFETCH(QString, label);
        QFETCH(int, labelWidth);
        QFETCH(bool, centred);
        QFETCH(bool, nameEnabled);
        QFETCH(QStringList, files);
        // The four classes are unrelated template instances, so the conditional operator needs
        // each branch cast to the common base to have one result type.
        FileDialog *w = which == 0 ? static_cast<FileDialog *>(form<DataSelection>())
            : which == 1           ? static_cast<FileDialog *>(form<DataCreation>())
            : which == 2           ? static_cast<FileDialog *>(form<ResultsSelection>())
                                   : static_cast<FileDialog *>(form<ResultsCreation>());
        QCOMPARE(w->size(), QSize(TwipsToPx(6375), TwipsToPx(2295)));
        QCOMPARE(w->Label1->text(), label);
        QCOMPARE(w->Label1->width(), TwipsToPx(labelWidth));
        QCOMPARE(bool(w->Label1->alignment() & Qt::AlignHCenter), centred);
        QVERIFY(w->Label1->font().bold());
        QCOMPARE(w->Label1->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        QCOMPARE(w->TxtFileName->isEnabled(), nameEnabled);
        // The box starts empty even though the file list already has entries; a name comes only
        // from a click or from typing.
        QCOMPARE(w->TxtFileName->text(), QString());
        QCOMPARE(w->CmdOK->text(), QString("OK"));
        QCOMPARE(w->CmdCancel->text(), QString("Cancel"));
        QCOMPARE(w->Dir1->geometry().topLeft(), QPoint(TwipsToPx(120), TwipsToPx(480)));
        QCOMPARE(w->Drive1->geometry().topLeft(), QPoint(TwipsToPx(4800), TwipsToPx(480)));

        // The lists start at the current folder; the pattern ignores case.
        QCOMPARE(w->folder(), QString("/data"));
        QCOMPARE(tvtest::ListTexts(w->File1), files);
        // Dir1 shows the path down to the current folder, two blanks deeper per level, then its
        // subfolders by name: locked stands before sub although sub was added first.
        QCOMPARE(tvtest::ListTexts(w->Dir1), (QStringList{"/", "  data", "    locked", "    sub"}));
        QCOMPARE(w->Drive1->currentText(), QString("/ [System]"));
        // The volume without a medium is counted too; it is refused only when chosen.
        QCOMPARE(w->Drive1->count(), 3);
    }

    // OK joins the folder shown at that moment with the text in the name box, so the same name
    // gives a new path after each change of folder or volume.
    void nameAndPath()
    {
        auto *w = form<DataSelection>();
        // A click in the file list fills the name; another folder keeps it.
        w->fileClicked("a.tvd");
        QCOMPARE(w->TxtFileName->text(), QString("a.tvd"));
        w->folderOpened("/data/sub");
        QCOMPARE(tvtest::ListTexts(w->File1), QStringList{"d.tvd"});
        QCOMPARE(w->TxtFileName->text(), QString("a.tvd"));
        // There is no a.tvd in /data/sub; the path is passed on all the same, so the join does not
        // depend on the file list.
        PressButton(w->CmdOK);
        QCOMPARE(w->paths, QStringList{"/data/sub/a.tvd"});

        // At a root, no doubled separator.
        w->folderOpened("/");
        PressButton(w->CmdOK);
        QCOMPARE(w->paths.last(), QString("/a.tvd"));

        // Another volume: its own folders; the name stays.
        w->driveChosen(2);
        QCOMPARE(w->folder(), QString("/home"));
        QCOMPARE(tvtest::ListTexts(w->Dir1), (QStringList{"/home", "  ann"}));
        w->folderOpened("/home/ann");
        // Each volume keeps its own last folder. Volume 0 was left at / by the folderOpened call
        // above, and volume 2 is left at /home/ann, where the next choice of it returns.
        w->driveChosen(0);   // back to where that volume was left
        QCOMPARE(w->folder(), QString("/"));
        w->driveChosen(2);
        QCOMPARE(w->folder(), QString("/home/ann"));
        PressButton(w->CmdOK);
        QCOMPARE(w->paths.last(), QString("/home/ann/a.tvd"));
    }

    // A volume or a folder that cannot be read: a beep, and the lists stay
    // as they were; the window goes on working.
    void unreadable()
    {
        tvtest::MessageRecorder &messages = *fixture_.messages;
        auto *w = form<DataCreation>();
        w->driveChosen(1);
        // take() also empties the record, which is why the second refusal below again compares
        // with a single beep.
        QCOMPARE(messages.take(), QStringList{"beep"});
        QCOMPARE(w->folder(), QString("/data"));
        // The box itself must go back to index 0, or it would name a volume whose folders are not
        // the ones listed.
        QCOMPARE(w->Drive1->currentIndex(), 0);
        QCOMPARE(tvtest::ListTexts(w->File1), (QStringList{"a.tvd", "B.TVD"}));
        w->folderOpened("/data/locked");
        QCOMPARE(messages.take(), QStringList{"beep"});
        QCOMPARE(w->folder(), QString("/data"));
        w->TxtFileName->setText("run");
        PressButton(w->CmdOK);
        QCOMPARE(w->paths, QStringList{"/data/run.tvd"});

        // A current folder that cannot be read: the first readable volume.
        CloseAllForms();
        // Set before the window is made, because a dialog picks its starting folder while it is
        // built.
        fs_.setCurrentFolder("/media/cd");
        auto *v = form<DataSelection>();
        QCOMPARE(v->folder(), QString("/"));
    }

    void extensionRule_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("no extension") << 1 << "run" << "/data/run.tvd";
        QTest::newRow("ends in .tvd") << 1 << "run.tvd" << "/data/run.tvd";
        // The list pattern ignores case but the extension rule does not: run.TVD does not end in
        // .tvd, so it becomes run.TVD.tvd.
        QTest::newRow("ends in capitals") << 1 << "run.TVD" << "/data/run.TVD.tvd";
        QTest::newRow("other extension") << 1 << "run.txt" << "/data/run.txt.tvd";
        // A separator in the name is not treated specially; /data and sub/run are joined and the
        // extension goes at the end.
        QTest::newRow("folder parts joined unchanged") << 1 << "sub/run" << "/data/sub/run.tvd";
        QTest::newRow("results: no extension") << 3 << "Run1" << "/data/Run1.tvr";
        QTest::newRow("results: capitals") << 3 << "Run1.TVR" << "/data/Run1.TVR.tvr";
        QTest::newRow("results: .tvd gets .tvr") << 3 << "Run1.tvd" << "/data/Run1.tvd.tvr";
        QTest::newRow("selection adds nothing") << 0 << "B.TVD" << "/data/B.TVD";
    }

    // Each branch keeps its own window type because paths is a member of TestDialog and cannot be
    // reached through FileDialog.
    void extensionRule()
    {
        QFETCH(int, which);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QStringList paths;
        if (which == 0) {
            auto *w = form<DataSelection>();
            // The name box is disabled in a selection window, so the name arrives by a click; the
            // creation windows get it typed.
            w->fileClicked(name);
            PressButton(w->CmdOK);
            paths = w->paths;
        } else if (which == 1) {
            auto *w = form<DataCreation>();
            w->TxtFileName->setText(name);
            PressButton(w->CmdOK);
            paths = w->paths;
        } else {
            auto *w = form<ResultsCreation>();
            w->TxtFileName->setText(name);
            PressButton(w->CmdOK);
            paths = w->paths;
        }
        // Comparing the whole list also shows that one press of OK calls fileOK exactly once.
        QCOMPARE(paths, QStringList{path});
    }

    void emptyNameAndKeys()
    {
        tvtest::MessageRecorder &messages = *fixture_.messages;
        auto *w = form<DataCreation>();
        // Focus and key presses below need a window that is on screen.
        w->showForm();
        PressButton(w->CmdOK);
        QCOMPARE(messages.take(), tvtest::MessageRecorder::warned("File Name is not a valid name"));
        QVERIFY(w->paths.isEmpty());
        // The refused name leaves the same window open, so the user can correct it and press OK
        // again.
        QCOMPARE(existingForm<DataCreation>(), w);

        // Enter presses OK, from the name box or a list; Esc does nothing.
        w->TxtFileName->setText("k");
        // Return is the main key and Enter the one on the keypad; Qt reports them as different
        // keys, so one is tried in the box and the other in the list.
        QTest::keyClick(w->TxtFileName, Qt::Key_Return);
        QCOMPARE(w->paths, QStringList{"/data/k.tvd"});
        w->File1->setFocus();
        w->File1->setCurrentRow(0);
        QTest::keyClick(w->File1, Qt::Key_Enter);
        QCOMPARE(w->paths.size(), 2);
        QTest::keyClick(w, Qt::Key_Escape);
        QCOMPARE(existingForm<DataCreation>(), w);
        QCOMPARE(w->paths.size(), 2);

        // Cancel closes.
        PressButton(w->CmdCancel);
        QCOMPARE(existingForm<DataCreation>(), nullptr);
    }

    void rules()
    {
        QCOMPARE(JoinFolderAndName("/", "a"), QString("/a"));
        QCOMPARE(JoinFolderAndName("/x", "a"), QString("/x/a"));
        QCOMPARE(ParentFolder("/x/y"), QString("/x"));
        QCOMPARE(ParentFolder("/x"), QString("/"));
        // The parent of the root is the root itself, so a walk upwards comes to rest there.
        QCOMPARE(ParentFolder("/"), QString("/"));
        QVERIFY(MatchesPattern("A.TVD", "*.tvd"));
        QVERIFY(!MatchesPattern("a.tvdx", "*.tvd"));
        // The pattern has to cover the whole name, dot included; three matching letters are not
        // enough.
        QVERIFY(!MatchesPattern("tvd", "*.tvd"));
        const QList<Volume> v{{"/", ""}, {"/home", ""}};
        // Both roots contain /home/ann and the longer one wins. For /homework only / does, since a
        // root must end at a separator and not in the middle of a folder name.
        QCOMPARE(VolumeOf(v, "/home/ann"), 1);
        QCOMPARE(VolumeOf(v, "/homework"), 0);
    }

    // The volume list is read again when the mount table's bytes change,
    // also to a table of the same size, and on every call while the table
    // cannot be read; otherwise the list read last stands.
    void volumesFollowTheMountTable()
    {
        QTemporaryDir dir;
        const QString table = dir.filePath("mounts");
        auto writeTable = [&](const QByteArray &bytes) {
            QFile f(table);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        };
        auto shown = [](const QList<Volume> &list) {
            QStringList out;
            for (const Volume &v : list)
                out << v.displayName();
            return out;
        };
        QList<Volume> mounted{{"/", ""}};
        int readings = 0;
        // The callback captures by reference: a later change to mounted is what the next reading
        // returns, and readings counts how often the list was really read.
        MountedVolumes volumes(table, [&] {
            ++readings;
            return mounted;
        });
        writeTable("/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /media/a vfat rw 0 0\n");
        QCOMPARE(shown(volumes.volumes()), shown(mounted));
        const QList<Volume> first = mounted;
        mounted = {{"/", ""}, {"/media/a", "STICK"}};
        // mounted has changed but the table has not, so the list from the first call is returned
        // and the count stays at 1.
        QCOMPARE(shown(volumes.volumes()), shown(first));
        QCOMPARE(readings, 1);
        // Only a turns into b, so the length is the same as before; a check of the size alone
        // would miss this change.
        writeTable("/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /media/b vfat rw 0 0\n");
        QCOMPARE(shown(volumes.volumes()), shown(mounted));
        QCOMPARE(readings, 2);
        QVERIFY(QFile::remove(table));
        mounted = {{"/", ""}};
        QCOMPARE(shown(volumes.volumes()), shown(mounted));
        QCOMPARE(shown(volumes.volumes()), shown(mounted));
        // Two readings with the table present and one for each of the two calls after its removal.
        QCOMPARE(readings, 4);
    }

    // The machine's own volumes: no pseudo file system, the current
    // folder's volume always there, every one of them safe to choose.
    void diskVolumes()
    {
        QVERIFY(DiskFileSystem::IsPseudoFileSystem("proc", "/proc"));
        QVERIFY(DiskFileSystem::IsPseudoFileSystem("tmpfs", "/run/user/0"));
        QVERIFY(DiskFileSystem::IsPseudoFileSystem("sysfs", "/anywhere"));
        QVERIFY(!DiskFileSystem::IsPseudoFileSystem("ext4", "/"));
        // tmpfs is refused under /run and accepted at /tmp, so the type alone does not decide; for
        // sysfs above, the mount point made no difference.
        QVERIFY(!DiskFileSystem::IsPseudoFileSystem("tmpfs", "/tmp"));

        // Without a fixed file system the dialog works on the machine's disk, so it can be
        // compared with a DiskFileSystem made here.
        SetFileSystem(nullptr);
        DiskFileSystem disk;
        const QList<Volume> volumes = disk.volumes();
        QVERIFY(!volumes.isEmpty());
        QVERIFY(VolumeOf(volumes, disk.currentFolder()) >= 0);
        for (const Volume &vol : volumes) {
            QVERIFY2(!vol.root.startsWith("/proc") && !vol.root.startsWith("/sys"), qPrintable(vol.root));
        }
        auto *w = form<DataSelection>();
        QCOMPARE(w->folder(), disk.currentFolder());
        QCOMPARE(w->Drive1->count(), volumes.size());
        for (int i = 0; i < w->Drive1->count(); ++i) {
            w->driveChosen(i);
            // Whether the choice is accepted or refused, the window must still have a folder to
            // show.
            QVERIFY(!w->folder().isEmpty());
        }
        // A volume of this machine that cannot be read beeps; choosing it is
        // safe all the same, and the beep is the unreadable test's.
        fixture_.messages->clear();
    }
};

TV_GUI_TEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
