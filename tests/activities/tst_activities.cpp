#include <QFrame>
#include <QTest>

#include "test_program.h"

using namespace bt;
using namespace bt::test;
using namespace Qt::StringLiterals;

// The plant labelling board by the pointer. Every board to full marks, and the certificate: tst_topics; the
// marking: tst_board.
class TestActivities : public ProgramTest {
    Q_OBJECT
    const QString board_ = u"partslab"_s;

    QWidget* label(int k) { return t_->find(board_, "Label2", k); }
    QWidget* target(int i) { return t_->find<QFrame>(board_, "Label1", i); }
    QWidget* home(int i) { return t_->find<QFrame>(board_, "Label4", i); }
    void drag(int k, QPoint to, Qt::MouseButton button = Qt::LeftButton) { test::drag(label(k), to, button); }

  private Q_SLOTS:
    // Dropped on a box a label snaps to it with a thud; let go far from every box it stays, silently; the
    // right button does not drag. Check Score comes once every label lies on a box. Below full marks:
    // tst_class_record_screens.
    void dragAndDrop() {
        QVERIFY(t_->startAtMenu() && t_->click(kMenu, "Label2", 1) && t_->click(u"parts"_s, "Label3", 1));
        const QString thud = u"wav\\thud3.wav"_s;
        t_->sound.played.clear();
        QCOMPARE(label(0)->pos(), home(0)->pos());
        drag(0, target(0)->geometry().center());
        QCOMPARE(label(0)->pos(), target(0)->pos());  // snapped exactly
        QCOMPARE(t_->sound.played, QStringList{thud});
        drag(1, QPoint(400, 20));
        QVERIFY((label(1)->geometry().center() - QPoint(400, 20)).manhattanLength() <= 2);
        QCOMPARE(t_->sound.played, QStringList{thud});
        QTest::mouseClick(label(0), Qt::LeftButton);  // pressed and let go on its box: snaps again
        QCOMPARE(label(0)->pos(), target(0)->pos());
        QCOMPARE(t_->sound.played.count(thud), 2);
        drag(2, QPoint(300, 100), Qt::RightButton);  // the right button does not drag, but its release drops
        QCOMPARE(label(2)->pos(), home(2)->pos());
        QCOMPARE(t_->sound.played.count(thud), 3);
        QVERIFY(t_->click(board_, "Label3", 1));  // Start Again
        for (int i = 0; i < 7; ++i) QCOMPARE(label(i)->pos(), home(i)->pos());
        QCOMPARE(t_->sound.played.last(), kClick);

        for (int k = 0; k < 7; ++k) {  // Check Score comes once every label lies on a box
            QVERIFY(!t_->shown(board_, "Label3", 2));
            drag(k, target(k)->geometry().center());
        }
        drag(0, QPoint(400, 40));  // moving a label off afterwards does not hide it
        QVERIFY(t_->shown(board_, "Label3", 2));
        QVERIFY(t_->click(board_, "Label3", 0));  // Exit
        QCOMPARE(t_->top(), u"parts"_s);
    }
};

QTEST_MAIN(TestActivities)
#include "tst_activities.moc"
