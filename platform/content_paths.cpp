#include "content_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "text_file.h"

namespace bt {

namespace {

// Finds the entry of dir that matches name, exactly or else ignoring case; the name itself if none does.
QString matchComponent(const QString& dir, const QString& name) {
    if (QFileInfo::exists(dir + QLatin1Char('/') + name)) return name;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return name;
}

bool folderIsWritable(const QString& folder) {
    const QFileInfo dir(folder);
    if (!dir.isDir() || !dir.isWritable()) return false;
    const QFileInfo reg(folder + QLatin1String("/track.txt"));
    return !reg.exists() || reg.isWritable();
}

// Copies the shipped worksheets and register into a user folder, never over a file already there. The
// copies are new files of the user's, writable whatever the mode of the shipped ones (a read-only install,
// which a plain file copy would carry over), and each appears whole or not at all.
void seedWorksheetFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    const QStringList files = QDir(from).entryList(QDir::Files);
    for (const QString& file : files) {
        const QString target = to + QLatin1Char('/') + file;
        QFile in(from + QLatin1Char('/') + file);
        if (!QFileInfo::exists(target) && in.open(QIODevice::ReadOnly)) writeWholeFile(target, in.readAll());
    }
}

}  // namespace

ContentPaths::ContentPaths(QString contentRoot, QString worksheetFolder)
    : root_(std::move(contentRoot)), worksheets_(std::move(worksheetFolder)) {}

QString ContentPaths::contentRoot(const QString& appDir) {
    const QString beside = appDir + QLatin1String("/content");
    const QString installed = QDir::cleanPath(appDir + QLatin1String("/../share/brambleton"));
    return !QFileInfo(beside).isDir() && QFileInfo(installed).isDir() ? installed : beside;
}

ContentPaths ContentPaths::locate(const QString& appDir, const QString& chosenFolder) {
    const QString root = contentRoot(appDir);
    const bool isInstalled = root != appDir + QLatin1String("/content");

    if (!chosenFolder.isEmpty()) return withUserWorksheets(root, chosenFolder);
    const QString shipped = root + QLatin1Char('/') + matchComponent(root, QStringLiteral("multiple"));
    if (!isInstalled && folderIsWritable(shipped)) return ContentPaths(root, shipped);

    return withUserWorksheets(
        root, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1String("/multiple"));
}

ContentPaths ContentPaths::withUserWorksheets(const QString& root, const QString& userFolder) {
    seedWorksheetFolder(root + QLatin1Char('/') + matchComponent(root, QStringLiteral("multiple")),
                        userFolder);
    return ContentPaths(root, userFolder);
}

QString ContentPaths::resolve(const QString& relativePath) const {
    QString path = relativePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (parts.isEmpty() || parts.contains(QStringLiteral(".."))) return {};

    QString base = root_;
    if (parts.first().compare(QLatin1String("multiple"), Qt::CaseInsensitive) == 0) {
        base = worksheets_;
        parts.removeFirst();
        if (parts.isEmpty()) return base;
    }
    for (const QString& part : parts) base += QLatin1Char('/') + matchComponent(base, part);
    return base;
}

// The words by file name, and the patterns of names made into expressions once.
struct ContentPaths::Words {
    QHash<QString, QString> byName;
    QList<std::pair<QRegularExpression, QString>> byPattern;
};

void ContentPaths::setPictureWords(const QHash<QString, QString>& words) {
    auto made = std::make_shared<Words>();
    for (auto it = words.cbegin(); it != words.cend(); ++it) {
        if (it.key().contains(QLatin1Char('*')))
            made->byPattern.append(
                {QRegularExpression(QRegularExpression::wildcardToRegularExpression(it.key())), it.value()});
        else
            made->byName.insert(it.key(), it.value());
    }
    words_ = std::move(made);
}

QString ContentPaths::pictureWords(const QString& relativePath) const {
    if (!words_) return {};
    QString name = relativePath.toLower();
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    if (const auto exact = words_->byName.constFind(name); exact != words_->byName.cend()) return *exact;
    for (const auto& [pattern, words] : words_->byPattern)
        if (pattern.match(name).hasMatch()) return words;
    return {};
}

}  // namespace bt
