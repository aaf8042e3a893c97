#pragma once
// The teacher's password, which guards the class list and the class record. Only a salted, deliberately
// slow hash of it is kept (Argon2id, by libsodium), in "teacher.key" beside the class list, so that a
// pupil who finds the file learns nothing from it. A forgotten password is reset by deleting that file:
// the next opening sets a new one.

#include <QByteArray>
#include <QString>
#include <future>
#include <memory>

namespace bt {

class ContentPaths;

inline constexpr int kMinPasswordLength = 6;

QString passwordPath(const ContentPaths& paths);

// Whether a password has been set (the key file holds a hash).
bool hasPassword(const QString& path);
// Keeps the hash of a new password, replacing any; false when it could not be made or written. Its length
// is the screen's to check, before asking twice.
bool setPassword(const QString& path, const QString& password);
// setPassword in two: the hash made on a thread of its own (while the teacher types the password again),
// empty when it could not be made; then kept.
std::future<QByteArray> hashAhead(const QString& password);
bool keepHash(const QString& path, const QByteArray& hash);
// Checks a password against the one set (never right when none is set or the key file is damaged)
// while it is still being typed, so that the answer is usually ready by the time OK is pressed: the slow
// hash takes about a tenth of a second, a key press about two. Each text typed that is long enough to be
// a password is checked on a worker thread (two at most, 64 MB each), unless a later text has come before
// its turn. Workers still checking when the check is dropped finish on their own.
class PasswordCheck {
  public:
    explicit PasswordCheck(const QString& path);
    // The box now holds this text.
    void typed(const QString& text);
    // Whether this text is the password: the worker's answer for exactly this text, waited for while it
    // is being worked out, or worked out here.
    bool matches(const QString& text);

  private:
    std::shared_ptr<struct PasswordChecks> state_;
};

}  // namespace bt
