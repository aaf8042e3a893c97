/*
 * Provides sound and read-aloud through optional modules loaded at run time with QLibrary, and
 * message, choice, text and file dialogs through Qt's standard boxes. Each module class loads its
 * module at most once, on the first call that needs it, and marks the attempt in tried_ so that a
 * failure is not retried. From the module it resolves a create function, whose object takes every
 * later call, and a destroy function, which the destructor uses to free that object. A module that
 * cannot be loaded, or lacks either function, leaves sound or speech off without an exception. The
 * dialogs are modal and return when closed.
 */
#include "qt_services.h"

#include <QFileDialog>
#include <QInputDialog>

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include "logging.h"
#include "sound_module.h"
#include "speech_module.h"

namespace bt {

namespace {

// Loads a module of the program: from the folder asked for, else beside the program, else from the
// module folder of an installed tree (lib/<architecture>/brambleton). True when loaded.
bool loadModule(QLibrary& module, const QString& name, const QString& moduleFolder) {
    // Folders are tried in order and the first one that loads wins. With no module folder given,
    // the program's folder heads the list.
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList folders{moduleFolder.isEmpty() ? appDir : moduleFolder, appDir,
                              QDir::cleanPath(appDir + QLatin1String("/../" BRAMBLETON_MODULE_DIR))};
    for (const QString& folder : folders) {
        // The name has no suffix; QLibrary adds the platform's library suffix when it looks for
        // the file.
        module.setFileName(folder + QLatin1Char('/') + name);
        if (module.load()) return true;
    }
    return false;
}

}  // namespace

QtSound::QtSound(ContentPaths paths, QString moduleFolder)
    : paths_(std::move(paths)), moduleFolder_(std::move(moduleFolder)) {}

QtSound::~QtSound() {
    // player_ is set only when the destroy function resolved, so the function looked up again here
    // exists.
    if (player_) reinterpret_cast<SoundModuleDestroy>(module_.resolve(kSoundModuleDestroy))(player_);
}

void QtSound::loadPlayer() {
    tried_ = true;
    if (!loadModule(module_, QStringLiteral("brambleton_sound"), moduleFolder_)) {
        qCWarning(lcBrambleton, "Sound is off: %s", qPrintable(module_.errorString()));
        return;
    }
    auto create = reinterpret_cast<SoundModuleCreate>(module_.resolve(kSoundModuleCreate));
    // Both functions are required: without the destroy function the player could not be freed, so
    // none is made.
    if (create && module_.resolve(kSoundModuleDestroy)) player_ = create(&paths_);
}

void QtSound::preload(const QString& relativePath) {
    if (!tried_) loadPlayer();
    if (!player_) return;
    // The preload function is optional in the module; without it, preloading only loads the
    // module.
    if (auto preloadIn = reinterpret_cast<SoundModulePreload>(module_.resolve(kSoundModulePreload)))
        preloadIn(player_, relativePath);
}

void QtSound::play(const QString& relativePath) {
    if (!tried_) loadPlayer();
    if (player_) player_->play(relativePath);
}

QtSpeech::QtSpeech(QString moduleFolder) : moduleFolder_(std::move(moduleFolder)) {}

QtSpeech::~QtSpeech() {
    if (reader_) reinterpret_cast<SpeechModuleDestroy>(module_.resolve(kSpeechModuleDestroy))(reader_);
}

Speech* QtSpeech::reader() {
    // After the first attempt the result is kept, and it stays null when loading failed.
    if (tried_) return reader_;
    tried_ = true;
    if (!loadModule(module_, QStringLiteral("brambleton_speech"), moduleFolder_)) {
        qCWarning(lcBrambleton, "Read-aloud is off: %s", qPrintable(module_.errorString()));
        return nullptr;
    }
    auto create = reinterpret_cast<SpeechModuleCreate>(module_.resolve(kSpeechModuleCreate));
    if (create && module_.resolve(kSpeechModuleDestroy)) reader_ = create();
    return reader_;
}

bool QtSpeech::available() {
    return reader() && reader_->available();
}

bool QtSpeech::prepare() {
    return reader() && reader_->prepare();
}

void QtSpeech::say(const QStringList& texts) {
    if (reader()) reader_->say(texts);
}

void QtSpeech::stop() {
    // Stopping never loads the module: with no reader made, nothing is speaking.
    if (reader_) reader_->stop();
}

void QtDialogs::message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kProductName, text, QMessageBox::Ok, window_);
    box.exec();
}

bool QtDialogs::confirm(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kProductName, text, QMessageBox::Ok | QMessageBox::Cancel, window_);
    return box.exec() == QMessageBox::Ok;
}

bool QtDialogs::ask(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kProductName, text, QMessageBox::Yes | QMessageBox::No, window_);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

int QtDialogs::choose(const QString& text, const QStringList& choices) {
    // The box starts with no buttons. Each choice becomes one, in order, so a button's index in
    // buttons is its choice's index.
    QMessageBox box(QMessageBox::NoIcon, kProductName, text, QMessageBox::NoButton, window_);
    QList<QAbstractButton*> buttons;
    for (const QString& choice : choices) {
        // A choice's words are shown as written: "&" is not a shortcut mark.
        buttons << box.addButton(QString(choice).replace(QLatin1Char('&'), QLatin1String("&&")),
                                 QMessageBox::ActionRole);
    }
    if (!buttons.isEmpty()) {
        // The last choice is both the default and what Escape picks, so leaving the box without a
        // click ends on it.
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.last()));
        box.setEscapeButton(buttons.last());
    }
    box.exec();
    const qsizetype chosen = buttons.indexOf(box.clickedButton());
    // After Escape, clickedButton() is the escape button, so that case also gives the last index.
    // When no button matches, the last index is returned as well, which is -1 for an empty list.
    // For choices A, B, C, clicking B gives 1 and Escape gives 2.
    return chosen >= 0 ? int(chosen) : int(choices.size()) - 1;
}

std::optional<QString> QtDialogs::askText(const QString& text, const QString& initial, bool secret,
                                          const std::function<void(const QString&)>& typing) {
    QInputDialog box(window_);
    box.setWindowTitle(kProductName);
    box.setLabelText(text);
    box.setTextValue(initial);
    box.setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    // typing hears every edit of the text while the box is open, not only the final value.
    if (typing) QObject::connect(&box, &QInputDialog::textValueChanged, &box, typing);
    // Cancelling or closing the box gives no value, which differs from an accepted empty text.
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}

QString QtDialogs::saveFileName(const QString& text, const QString& suggested) {
    // An empty string comes back when the user cancels.
    return QFileDialog::getSaveFileName(window_, text, suggested, QStringLiteral("CSV files (*.csv)"));
}

}  // namespace bt
