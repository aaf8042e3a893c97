#include <QRegularExpression>
#include <QTest>

#include "qt_services.h"

using namespace bt;

// The real player: without a sound device Qt reports the effect ready and "plays" it for ever, so nothing
// here may wait for a sound to end.
class TestSoundModule : public QObject {
    Q_OBJECT
    const ContentPaths paths_{QStringLiteral(BRAMBLETON_SOURCE_CONTENT), QString()};

  private Q_SLOTS:
    // The module loads with the first sound, not before, and a missing file plays silently. Without the
    // module the program is silent, and says so once.
    void playsOrIsSilent() {
        {
            QtSound sound(paths_, QStringLiteral(BRAMBLETON_MODULE_DIR));
            QVERIFY(!sound.hasPlayer());
            sound.play(QStringLiteral("wav\\missing.wav"));
            QVERIFY(sound.hasPlayer());
            sound.play(QStringLiteral("WAV/Click.wav"));
        }
        // Qt's sample cache frees a released sample later, from its loading thread: let it, or the leak
        // checker finds the sample still held when the test ends.
        QTest::qWait(100);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Sound is off")));
        QtSound none(paths_, QStringLiteral("/nonexistent"));
        none.play(QStringLiteral("wav\\click.wav"));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^Sound is off")));  // tried once only
        none.play(QStringLiteral("wav\\click.wav"));
        QVERIFY(!none.hasPlayer());
    }
};

QTEST_MAIN(TestSoundModule)
#include "tst_sound_module.moc"
