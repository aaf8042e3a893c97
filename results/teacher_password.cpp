#include "teacher_password.h"

#include <sodium.h>

#include <QFile>

#include "content_paths.h"
#include "text_file.h"

namespace bt {

namespace {

// The hash as libsodium writes it ("$argon2id$v=19$m=...$salt$hash"), or empty.
QByteArray storedHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray hash = f.read(crypto_pwhash_STRBYTES).trimmed();
    return hash.startsWith("$argon2id$") ? hash : QByteArray();
}

bool ready() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}

}  // namespace

QString passwordPath(const ContentPaths& paths) {
    return paths.worksheetFolder() + QStringLiteral("/teacher.key");
}

bool hasPassword(const QString& path) {
    return !storedHash(path).isEmpty();
}

bool setPassword(const QString& path, const QString& password) {
    const QByteArray utf8 = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (!ready() || crypto_pwhash_str_alg(
                        hash, utf8.constData(), quint64(utf8.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return false;
    return writeWholeFile(path, QByteArray(hash) + '\n');
}

bool passwordMatches(const QString& path, const QString& password) {
    const QByteArray hash = storedHash(path), utf8 = password.toUtf8();
    return ready() && !hash.isEmpty() &&
           crypto_pwhash_str_verify(hash.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

}  // namespace bt
