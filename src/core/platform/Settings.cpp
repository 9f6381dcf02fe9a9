#include "core/platform/Settings.h"

#include "core/platform/TextFile.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

namespace tv {

// The store is an INI file as QSettings writes it ("[section]", then
// "key=value" lines). It is read and written here, not through QSettings:
// QSettings saves through QSaveFile, whose commit() in Qt 6.4 renames an
// empty file into place when the disk is full, and it caches what it read.
// A save rewrites the whole file through the text file layer, so a failed
// save leaves the old file as it was; lines it does not change keep their
// bytes. The file is read a line at a time: a lookup stops at its key, and a
// save keeps only what it writes.

namespace {

QString &testFile()
{
    static QString path;
    return path;
}

QString storePath(const QString &appName)
{
    if (!testFile().isEmpty())
        return testFile();
    // Where QSettings keeps an INI file of organization "Tarvento" for the user.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Tarvento/")
        + appName + QStringLiteral(".ini");
}

// The section a "[name]" line opens, or a null array for any other line.
QByteArray sectionOf(const QByteArray &line)
{
    const QByteArray t = line.trimmed();
    if (t.size() >= 2 && t.startsWith('[') && t.endsWith(']'))
        return t.mid(1, t.size() - 2).trimmed();
    return QByteArray();
}

bool keyLine(const QByteArray &line, QByteArray &key, QByteArray &value)
{
    const qsizetype eq = line.indexOf('=');
    if (eq < 0 || line.trimmed().startsWith(';'))
        return false;
    key = line.left(eq).trimmed();
    value = line.mid(eq + 1).trimmed();
    return true;
}

QString unquoted(const QByteArray &raw)
{
    if (raw.size() < 2 || !raw.startsWith('"'))
        return QString::fromUtf8(raw);
    QByteArray out;
    for (qsizetype i = 1; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"')
            break;
        if (c == '\\' && i + 1 < raw.size()) {
            const char e = raw[++i];
            out += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
        } else {
            out += c;
        }
    }
    return QString::fromUtf8(out);
}

// A value as QSettings reads it back unchanged: plain where it can be,
// otherwise in double quotes.
QByteArray quoted(const QString &value)
{
    const QByteArray v = value.toUtf8();
    bool plain = !v.isEmpty() && v.trimmed() == v && !v.startsWith('@');
    for (char c : v)
        if (c == '"' || c == '\\' || c == ';' || c == ',' || c == '=' || static_cast<unsigned char>(c) < 0x20)
            plain = false;
    if (plain || v.isEmpty())
        return v;
    QByteArray out("\"");
    for (char c : v) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out + '"';
}

// The store's lines one at a time, without their line ends (LF, and a CR
// before it or at the very end). A store that does not exist has no lines.
class StoreLines {
public:
    explicit StoreLines(const QString &path) : file_(path)
    {
        // Asked only when the opening fails: most stores are there.
        if (!file_.open(QIODevice::ReadOnly) && QFileInfo::exists(path))
            failed_ = true;
    }

    // False at the end of the file or when reading failed (see failed()).
    bool next(QByteArray &line)
    {
        if (!file_.isOpen())
            return false;
        line = file_.readLine();
        if (line.isEmpty()) {
            failed_ = file_.error() != QFileDevice::NoError;
            file_.close();
            return false;
        }
        plain_ = line.endsWith('\n') && !line.endsWith("\r\n");
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        return true;
    }

    // The file exists but could not be read whole.
    bool failed() const { return failed_; }
    // Whether the last line read ended in a lone LF, as a save writes it.
    bool lastWasPlain() const { return plain_; }
    QString errorString() const { return file_.errorString(); }

private:
    QFile file_;
    bool failed_ = false;
    bool plain_ = false;
};

} // namespace

QString GetSetting(const QString &appName, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    return GetSettings(appName, section, {{key, defaultValue}}).value(0);
}

QStringList GetSettings(const QString &appName, const QString &section,
                        const std::vector<std::pair<QString, QString>> &keysAndDefaults)
{
    QStringList out;
    std::vector<QByteArray> wanted;
    for (const auto &[key, defaultValue] : keysAndDefaults) {
        out << defaultValue;
        wanted.push_back(key.toUtf8());
    }
    std::vector<bool> found(wanted.size(), false);
    std::size_t missing = wanted.size();
    StoreLines lines(storePath(appName));
    const QByteArray wantedSection = section.toUtf8();
    bool inSection = false;
    QByteArray line;
    // The first line of a key counts; the reading stops once every key is found.
    while (missing > 0 && lines.next(line)) {
        const QByteArray s = sectionOf(line);
        if (!s.isNull()) {
            inSection = s == wantedSection;
            continue;
        }
        QByteArray k, v;
        if (!inSection || !keyLine(line, k, v))
            continue;
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (!found[i] && k == wanted[i]) {
                found[i] = true;
                --missing;
                out[qsizetype(i)] = unquoted(v);
            }
        }
    }
    return out;
}

namespace {

void SetWhy(QString *why, const QString &text)
{
    if (why)
        *why = text;
}

// Where a key goes: over the first line of the section that has the key, or
// after the section's last entry, or in the section added at the end.
struct WantedKey {
    QByteArray key;
    QByteArray line;        // the key's line with the last value given for it
    bool replaced = false;  // the store had the key and took the new line there
};

bool HasKey(const QByteArray &line, const QByteArray &key)
{
    QByteArray k, v;
    return keyLine(line, k, v) && k == key;
}

} // namespace

bool SaveSettings(const QString &appName, const QString &section,
                  const std::vector<std::pair<QString, QString>> &values, QString *why)
{
    const QString path = storePath(appName);
    const QByteArray wantedSection = section.toUtf8();
    std::vector<WantedKey> wanted;
    for (const auto &[key, value] : values) {
        const QByteArray k = key.toUtf8();
        const QByteArray line = k + '=' + quoted(value);
        auto it = std::find_if(wanted.begin(), wanted.end(), [&](const WantedKey &w) { return w.key == k; });
        if (it == wanted.end())
            wanted.push_back({k, line});
        else
            it->line = line;
    }

    // The new store, line by line as the old one is read.
    QByteArray content;
    qsizetype sectionEnd = -1;   // in `content`, after the section's last entry
    bool inSection = false;
    bool anyLine = false;
    bool lastLineBlank = false;
    bool same = true;   // the new store's bytes are the old file's
    StoreLines lines(path);
    QByteArray line;
    while (lines.next(line)) {
        anyLine = true;
        same = same && lines.lastWasPlain();
        lastLineBlank = line.trimmed().isEmpty();
        const QByteArray s = sectionOf(line);
        if (!s.isNull()) {
            inSection = s == wantedSection;
            content += line;
            content += '\n';
            if (inSection)
                sectionEnd = content.size();
            continue;
        }
        if (inSection) {
            auto it = std::find_if(wanted.begin(), wanted.end(),
                                   [&](const WantedKey &w) { return !w.replaced && HasKey(line, w.key); });
            if (it != wanted.end()) {
                it->replaced = true;
                same = same && it->line == line;
                content += it->line;
            } else {
                content += line;
            }
            content += '\n';
            if (!lastLineBlank)
                sectionEnd = content.size();
            continue;
        }
        content += line;
        content += '\n';
    }
    if (lines.failed()) {
        SetWhy(why, lines.errorString());
        return false;
    }

    // The keys the store did not have, in the order given; a key given twice
    // keeps one line with its last value.
    QByteArrayList added;
    for (const auto &[key, value] : values) {
        const QByteArray k = key.toUtf8();
        const WantedKey &w = *std::find_if(wanted.begin(), wanted.end(), [&](const WantedKey &x) { return x.key == k; });
        if (w.replaced)
            continue;
        const QByteArray newLine = k + '=' + quoted(value);
        auto it = std::find_if(added.begin(), added.end(), [&](const QByteArray &a) { return HasKey(a, k); });
        if (it != added.end())
            *it = newLine;
        else
            added << newLine;
    }
    if (!added.isEmpty()) {
        QByteArray block;
        if (sectionEnd < 0) {
            if (anyLine && !lastLineBlank)
                block += '\n';
            block += '[' + wantedSection + "]\n";
        }
        for (const QByteArray &a : added) {
            block += a;
            block += '\n';
        }
        if (sectionEnd < 0)
            content += block;
        else
            content.insert(sectionEnd, block);
    }

    // The store holds these values already (the main window closed where it
    // opened): the file stays untouched.
    if (anyLine && same && added.isEmpty())
        return true;

    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        SetWhy(why, QStringLiteral("The folder %1 cannot be made").arg(folder));
        return false;
    }
    TextFileWriter out(path);
    out.printRaw(content);
    content.clear();
    if (!out.commit()) {
        SetWhy(why, out.errorString());
        return false;
    }
    return true;
}

bool SaveSetting(const QString &appName, const QString &section, const QString &key,
                 const QString &value, QString *why)
{
    return SaveSettings(appName, section, {{key, value}}, why);
}

QString SetSettingsFileForTests(const QString &path)
{
    return std::exchange(testFile(), path);
}

} // namespace tv
