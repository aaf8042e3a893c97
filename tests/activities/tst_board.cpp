#include <QTest>

#include "board.h"
#include "topic_file.h"

using namespace bt;

namespace {

// Puts every label on the target box of the given item (perm[k] for label k) and returns the board.
Board placed(const BoardLayout& layout, const QList<int>& perm) {
    Board b = boardOf(layout);
    for (int k = 0; k < perm.size(); ++k) b.place(k, {b.target(perm[k]).left, b.target(perm[k]).top});
    return b;
}

// The shipped boards, from their topic files.
const TopicCatalogue& shipped() {
    static const TopicCatalogue topics = loadTopics(ContentPaths(
        QStringLiteral(BRAMBLETON_SOURCE_CONTENT), QStringLiteral(BRAMBLETON_SOURCE_CONTENT "/multiple")));
    return topics;
}
// A shipped board by its screen's name: "partslab", "partsord" or "localityord".
const BoardLayout& shippedBoard(const QString& name) {
    const Topic* topic = shipped().atEntry(name.startsWith(u"parts") ? 1 : 10);
    return topic->activities[name == u"partslab" ? 0 : 1].layout;
}

}  // namespace

class TestBoard : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QVERIFY(shipped().atEntry(1) && shipped().atEntry(10)); }

    void captureZones_data() {
        QTest::addColumn<QRectF>("box");  // left, top, width, height in twips
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("captured");
        // A box at 1000, 2000, 600 x 300 captures 700 < x < 1600, 1850 < y < 2300.
        const QRectF box(1000, 2000, 600, 300);
        QTest::newRow("left edge excluded") << box << QPointF(700, 2000) << false;
        QTest::newRow("one twip inside the left edge") << box << QPointF(701, 2000) << true;
        QTest::newRow("right edge excluded") << box << QPointF(1600, 2000) << false;
        QTest::newRow("one twip inside the right edge") << box << QPointF(1599, 2000) << true;
        QTest::newRow("top edge excluded") << box << QPointF(1000, 1850) << false;
        QTest::newRow("bottom edge excluded") << box << QPointF(1000, 2300) << false;
        QTest::newRow("just inside the bottom edge") << box << QPointF(1000, 2299.5) << true;
        // Half of an odd size: 1845 / 2 = 922.5, so a box at 240 reaches left to -682.5 exactly.
        const QRectF odd(240, 3240, 1845, 615);
        QTest::newRow("odd width: the half-twip edge excluded") << odd << QPointF(-682.5, 3240) << false;
        QTest::newRow("odd width: just inside") << odd << QPointF(-682, 3240) << true;
        QTest::newRow("odd height: the half-twip edge excluded")
            << odd << QPointF(240, 3240 - 307.5) << false;
    }
    void captureZones() {
        QFETCH(QRectF, box);
        QFETCH(QPointF, at);
        QFETCH(bool, captured);
        const BoardBox b{float(box.x()), float(box.y()), float(box.width()), float(box.height())};
        QCOMPARE(b.captures(float(at.x()), float(at.y())), captured);
    }

    void dragCentresTheLabelOnThePointer() {
        Board b = boardOf(shippedBoard(QStringLiteral("partslab")));
        const BoardPoint start = b.label(0);
        b.drag(0, 1965 / 2.0f, 375 / 2.0f);  // pointer at the label's centre: no jump
        QCOMPARE(b.label(0), start);
        b.drag(0, 0, 0);  // pointer at the label's corner: the centre jumps there
        QCOMPARE(b.label(0), (BoardPoint{start.x - 982.5f, start.y - 187.5f}));
        b.drag(0, -100000, -100000);  // no bound
        QVERIFY(b.label(0).x < -90000);
    }

    void snailHomeSlotCapture() {
        Board b = boardOf(shippedBoard(QStringLiteral("localityord")));
        QCOMPARE(b.home(0).width, 2565.f);  // the slots take the labels' width
        b.place(0, {3680, 6600});
        b.drop(0);
        QCOMPARE(b.label(0), (BoardPoint{4680, 6600}));  // back to its own slot
        b.place(0, {3360, 6600});
        b.drop(0);
        QCOMPARE(b.label(0), (BoardPoint{2040, 6600}));  // taken by the slot of item 5
    }

    // Own-box boards count each label on its own box; grouped ones, each on a box of its group.
    void marking_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QList<int>>("perm");  // label k on the target box of item perm[k]
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("complete");
        const auto row = [](const char* name, const char* board, const QList<int>& perm, int score,
                            bool complete) {
            QTest::newRow(name) << QString::fromLatin1(board) << perm << score << complete;
        };
        row("partslab, two on one box, one box empty", "partslab", {0, 0, 2, 3, 4, 5, 6}, 6, true);
        row("partslab, one label left home", "partslab", {0, 1, 2, 3, 4, 5}, 6, false);
        row("partsord, first two exchanged", "partsord", {0, 4, 2, 3, 1}, 3, true);
        row("localityord, two pond animals on one box", "localityord", {0, 1, 2, 3, 3, 5, 6, 7, 8}, 9, true);
        row("localityord, a tree animal in the pond", "localityord", {0, 1, 2, 3, 4, 6, 6, 7, 8}, 8, true);
        row("localityord, owl in the pond, toad in a tree", "localityord", {0, 1, 2, 3, 8, 5, 6, 7, 4}, 7,
            true);
    }
    void marking() {
        QFETCH(QString, board);
        QFETCH(QList<int>, perm);
        QFETCH(int, score);
        QFETCH(bool, complete);
        const Board b = placed(shippedBoard(board), perm);
        QCOMPARE(b.mark(), score);
        QCOMPARE(b.complete(), complete);
        const ActivityResult result = b.result();
        QCOMPARE(result.score, score);
        QCOMPARE(result.outof, int(shippedBoard(board).items.size()));
        QVERIFY(!result.quiz && result.certtitle.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
