/*
 * Keeps and checks the teacher's password as a libsodium Argon2id hash string in a key file.
 * Setting it hashes on a thread of its own and writes the string whole. Checking reads the stored
 * string once into a PasswordCheck, whose shared PasswordChecks state holds one answer per typed
 * text under a mutex. typed hands texts to a pool of two threads, which skip any text that is no
 * longer the latest; matches waits for an answer already being worked out, or works it out itself.
 */
#include "teacher_password.h"

#include <sodium.h>

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QThreadPool>
#include <QWaitCondition>

#include "content_paths.h"
#include "text_file.h"

namespace bt {

namespace {

// The hash as libsodium writes it ("$argon2id$v=19$m=...$salt$hash"), or empty.
QByteArray storedHash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Reads at most crypto_pwhash_STRBYTES bytes, the most a libsodium hash string takes, and
    // trims the line ending that keepHash writes; text that does not start with the Argon2id
    // prefix counts as no password.
    const QByteArray hash = f.read(crypto_pwhash_STRBYTES).trimmed();
    return hash.startsWith("$argon2id$") ? hash : QByteArray();
}

bool ready() {
    // sodium_init runs once, on the static's first use: 0 or 1 means libsodium is ready, -1 that
    // it failed, and then every later hash and check fails too.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

bool verify(const QByteArray& hash, const QString& password) {
    const QByteArray utf8 = password.toUtf8();
    return ready() && !hash.isEmpty() &&
           crypto_pwhash_str_verify(hash.constData(), utf8.constData(), quint64(utf8.size())) == 0;
}

}  // namespace

QString passwordPath(const ContentPaths& paths) {
    return paths.worksheetFolder() + QStringLiteral("/teacher.key");
}

bool hasPassword(const QString& path) {
    return !storedHash(path).isEmpty();
}

std::future<QByteArray> hashAhead(const QString& password) {
    // The UTF-8 bytes are captured by value, so the worker never touches the caller's QString.
    return std::async(std::launch::async, [utf8 = password.toUtf8()] {
        char hash[crypto_pwhash_STRBYTES];
        if (!ready() || crypto_pwhash_str_alg(
                            hash, utf8.constData(), quint64(utf8.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
            return QByteArray();
        return QByteArray(hash);
    });
}

bool keepHash(const QString& path, const QByteArray& hash) {
    return !hash.isEmpty() && writeWholeFile(path, hash + '\n');
}

bool setPassword(const QString& path, const QString& password) {
    return keepHash(path, hashAhead(password).get());
}

struct PasswordChecks {
    enum Answer { Unknown, Checking, Wrong, Right };
    QByteArray hash;
    QMutex mutex;
    QWaitCondition answered;
    QString latest;  // the last text typed: a text typed before it is no longer worth starting
    QHash<QString, Answer> answers;

    // Works out the answer for a text marked Checking, outside the lock.
    bool check(const QString& text) {
        const bool right = verify(hash, text);
        const QMutexLocker lock(&mutex);
        answers[text] = right ? Right : Wrong;
        answered.wakeAll();
        return right;
    }
};

PasswordCheck::PasswordCheck(const QString& path) : state_(std::make_shared<PasswordChecks>()) {
    state_->hash = storedHash(path);
}

void PasswordCheck::typed(const QString& text) {
    static QThreadPool workers;
    workers.setMaxThreadCount(2);
    {
        const QMutexLocker lock(&state_->mutex);
        state_->latest = text;
    }
    if (text.size() < kMinPasswordLength) return;  // too short to be the password: not worth a hash
    workers.start([state = state_, text] {
        {
            const QMutexLocker lock(&state->mutex);
            if (text != state->latest || state->answers.contains(text)) return;
            state->answers.insert(text, PasswordChecks::Checking);
        }
        state->check(text);
    });
}

bool PasswordCheck::matches(const QString& text) {
    PasswordChecks& s = *state_;
    {
        QMutexLocker lock(&s.mutex);
        s.latest = text;
        while (s.answers.value(text) == PasswordChecks::Checking) s.answered.wait(&s.mutex);
        if (s.answers.contains(text)) return s.answers.value(text) == PasswordChecks::Right;
        s.answers.insert(text, PasswordChecks::Checking);
    }
    return s.check(text);
}

}  // namespace bt
