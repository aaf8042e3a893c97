#pragma once
// The teacher's password, which guards the class list and the class record. Only a salted, deliberately
// slow hash of it is kept (Argon2id, by libsodium), in "teacher.key" beside the class list, so that a
// pupil who finds the file learns nothing from it. A forgotten password is reset by deleting that file:
// the next opening sets a new one.

#include <QString>

namespace bt {

class ContentPaths;

inline constexpr int kMinPasswordLength = 6;

QString passwordPath(const ContentPaths& paths);

// Whether a password has been set (the key file holds a hash).
bool hasPassword(const QString& path);
// Keeps the hash of a new password, replacing any; false when it could not be made or written. Its length
// is the screen's to check, before asking twice.
bool setPassword(const QString& path, const QString& password);
// Whether the password is the one set; false when none is set or the key file is damaged.
bool passwordMatches(const QString& path, const QString& password);

}  // namespace bt
