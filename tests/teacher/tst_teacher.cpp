#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "colours.h"
#include "page_view.h"
#include "picture_box.h"
#include "test_program.h"

using namespace bt;
using namespace bt::test;

class TestTeacher : public ProgramTest {
    Q_OBJECT

    PageView* page(const QString& on, const char* name) {
        return t_->find<PageView>(on, QString::fromLatin1(name));
    }
    PictureBox* picture(const char* name) {
        return t_->find<PictureBox>(kTeacher, QString::fromLatin1(name));
    }
    QTimer* logoTimer() { return t_->screen(kTeacher)->findChild<QTimer*>(QStringLiteral("Timer1")); }
    LabelButton* guideButton(int i) { return t_->find<LabelButton>(kGuide, "Label3", i); }

    // The frames the logo animation shows over the next `ticks` ticks; -1 for a frame whose file did not
    // load.
    QList<int> animate(int ticks) {
        QList<int> frames;
        QMetaObject::Connection c = connect(logoTimer(), &QTimer::timeout, this, [this, &frames] {
            frames << (picture("Picture1")->hasPicture() ? t_->context().shared.logoframe : -1);
        });
        QElapsedTimer waited;
        waited.start();
        while (frames.size() < ticks && waited.elapsed() < 5000) QTest::qWait(5);
        disconnect(c);
        return frames.mid(0, ticks);
    }

  private Q_SLOTS:
    // Each page from its menu entry (introduction 15, acknowledgments 19); a missing screen page leaves the
    // screen whole and the print version still prints.
    void pagesFromTheMenu_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("missing");  // the screen page's file removed first
        QTest::newRow("introduction") << 15 << false;
        QTest::newRow("acknowledgments") << 19 << false;
        QTest::newRow("introduction, its screen page missing") << 15 << true;
    }
    void pagesFromTheMenu() {
        QFETCH(int, entry);
        QFETCH(bool, missing);
        const QString shown = entry == 19 ? QStringLiteral("wmf\\acknowledgments.wmf")
                                          : QStringLiteral("wmf\\introduction.wmf");
        QVERIFY(!missing || QFile::remove(t_->folder() + u'/' + QString(shown).replace(u'\\', u'/')));
        QVERIFY(t_->startAtMenu());
        QVERIFY(t_->click(kMenu, "Label2", entry));
        QCOMPARE(t_->top(), kTeacher);
        QCOMPARE(page(kTeacher, "Image1")->source(), shown);
        QCOMPARE(page(kTeacher, "Image2")->source(),
                 QString(shown).replace(QLatin1String("wmf\\"), QLatin1String("wmf2\\")));
        QCOMPARE(page(kTeacher, "Image1")->hasPage(), !missing);
        QVERIFY(page(kTeacher, "Image2")->hasPage());
        QVERIFY(!page(kTeacher, "Image2")->isVisible());  // the print version is held, not shown
        QVERIFY(page(kTeacher, "Image1")->width() <= 696 && page(kTeacher, "Image1")->height() <= 528);
        QCOMPARE(t_->screen(kTeacher)->palette().color(QPalette::Window),
                 entry == 19 ? QColor(49, 130, 212) : QColor(0, 78, 152));
        QCOMPARE(logoTimer()->isActive(), entry == 19);
        // No hover effect; Print prints the print version, with no message; no click sound; Exit closes.
        pointAt(t_->screen(kTeacher), QPoint(790, 300));
        QVERIFY(t_->find<LabelButton>(kTeacher, "Label3", 2)->isLit());
        t_->sound.played.clear();
        QVERIFY(t_->click(kTeacher, "Label3", 0));
        QCOMPARE(t_->printer.ops, (QStringList{"print ' ' end", "picture 1000 1000", "end"}));
        QVERIFY(t_->dialogs.shown.isEmpty());
        QVERIFY(t_->click(kTeacher, "Label3", 2));
        QVERIFY(t_->sound.played.isEmpty());
    }

    void logoAnimationLoopsAndResumes() {
        QVERIFY(t_->startAtMenu());
        const int before = t_->context().shared.logoframe;
        QVERIFY(t_->click(kMenu, "Label2", 19));
        // Hidden until the first tick, which a slow machine may have had already.
        QCOMPARE(picture("Picture1")->isVisible(), t_->context().shared.logoframe != before);
        QVERIFY(picture("Picture2")->hasPicture());  // the logo itself
        QList<int> expected;  // on from the frame shown now, round past the last frame to the first
        for (int i = 1; i <= 21; ++i) expected << (t_->context().shared.logoframe + i) % 20;
        QCOMPARE(animate(21), expected);
        QVERIFY(picture("Picture1")->isVisible() && picture("Picture2")->isVisible());
        QVERIFY(t_->click(kTeacher, "Label3", 2));
        const int last = t_->context().shared.logoframe;
        // Opened again, and watched before any tick can come (a click lets the events run after it).
        QTest::mouseClick(t_->find(kMenu, "Label2", 19), Qt::LeftButton);
        QCOMPARE(animate(1), QList<int>{(last + 1) % 20});  // carries on after the last frame shown
    }

    // Ten pages by Next and Previous, each greyed at its end; the three text pages print, the picture pages
    // do not. The buttons only darken with the pointer, and the guide plays no sound.
    void guideWalk() {
        QVERIFY(t_->startAtMenu());
        QVERIFY(t_->click(kMenu, "Label2", 20));
        t_->sound.played.clear();
        const auto expect = [this](int p) {
            QCOMPARE(t_->text(kGuide, "Label1"), QStringLiteral("Page %1 of 10").arg(p));
            QCOMPARE(page(kGuide, "Image1")->hasPage(), p <= 3);
            QCOMPARE(guideButton(0)->isActive(), p <= 3);  // Print
            QCOMPARE(guideButton(3)->isActive(), p > 1);   // Previous Page
            QCOMPARE(guideButton(2)->isActive(), p < 10);  // Next Page
            if (p <= 3)  // beside a text page, the screen's own blue, after a picture page too
                QCOMPARE(t_->screen(kGuide)->grab().toImage().pixelColor(3, 300), colours::kScreen);
        };
        for (int p = 1; p <= 10; ++p) {
            expect(p);
            const int jobs = t_->printJobs;
            QTest::mouseClick(guideButton(0), Qt::LeftButton);
            QCOMPARE(t_->printJobs, jobs + (p <= 3));
            QTest::mouseClick(guideButton(2), Qt::LeftButton);  // greyed on the last page: nothing
        }
        for (int p = 10; p >= 1; --p) {
            expect(p);
            QTest::mouseClick(guideButton(3), Qt::LeftButton);  // greyed on the first page: nothing
        }
        pointAt(t_->screen(kGuide), QPoint(760, 300));
        pointAt(guideButton(2));
        QVERIFY(!guideButton(2)->isLit());
        QVERIFY(t_->click(kGuide, "Label3", 1));
        QVERIFY(t_->sound.played.isEmpty());
    }
};

QTEST_MAIN(TestTeacher)
#include "tst_teacher.moc"
