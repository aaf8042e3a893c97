// The wizard and the catalogue as a teacher drives them. What saving says and writes: tst_worksheet_check.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "grey.h"
#include "test_program.h"
#include "worksheet_files.h"

using namespace bt;
using namespace bt::test;
using namespace Qt::StringLiterals;

namespace {
const QString kSaved = QStringLiteral("Your worksheet has been saved.");
const QString kCorrupted = QStringLiteral("This worksheet seems to be corrupted.");
}  // namespace

class TestAuthoring : public ProgramTest {
    Q_OBJECT

    QLineEdit* box(const char* name, int index = -1) {
        return t_->find<QLineEdit>(kWizard, QString::fromLatin1(name), index);
    }
    QCheckBox* tickBox(const QString& on, const char* name, int i = -1) {
        return t_->find<QCheckBox>(on, QString::fromLatin1(name), i);
    }
    QString sheet(const QString& title) { return t_->worksheets() + u'/' + title + u".txt"_s; }
    QByteArray reg() { return fileBytes(t_->worksheets() + u"/track.txt"_s); }
    bool save() { return t_->click(kWizard, "Label3", 1); }
    QStringList shownNames() {
        QStringList names;
        for (int i = 1; i <= 24; ++i)
            if (t_->shown(kCatalogue, "Label2", i)) names << t_->text(kCatalogue, "Label2", i);
        return names;
    }

  private Q_SLOTS:
    // A worksheet edited in the wizard and taken at once shows the edit, on a window large enough for
    // captions drawn from kept glyphs: nothing kept from its first taking, or made ahead, shows the old text.
    void anEditTakenAtOnceShows() {
        QVERIFY(t_->addWorksheets({u"Pond life"_s}));
        QVERIFY(t_->start());
        t_->program().grey().resize(2400, 1800);
        QVERIFY(QTest::qWaitFor([&] { return t_->program().grey().width() == 2400; }));
        QVERIFY(t_->click(kTitle, "Command1") && t_->openFromCatalogue());
        const QImage before = t_->find(kQuiz, "Label2")->grab().toImage();
        QVERIFY(t_->click(kQuiz, "Label3", 2));  // Exit, back to the catalogue
        QVERIFY(t_->click(kCatalogue, "Check1") && t_->click(kCatalogue, "Label2", 1));  // Edit Worksheet
        box("Text2", 0)->setText(u"Which pond animal breathes through gills?"_s);
        QVERIFY(save() && t_->click(kWizard, "Label3", 0));
        QVERIFY(t_->click(kCatalogue, "Check1") && t_->click(kCatalogue, "Label2", 1));
        QCOMPARE(t_->top(), kQuiz);
        QCOMPARE(t_->text(kQuiz, "Label2"), u"Which pond animal breathes through gills?"_s);
        QVERIFY(t_->find(kQuiz, "Label2")->grab().toImage() != before);
    }

    // A worksheet by keyboard alone, from the menu: Enter moves on through the boxes and adds nothing, Tab
    // goes on to the ticks and the buttons. Saving under another worksheet's title asks first and only Yes
    // replaces it; the wizard's own is saved again without asking. Opened to edit, the wizard is filled.
    void aWorksheetWrittenAndEdited() {
        QVERIFY(t_->addWorksheets({u"Pond life"_s}));
        const QByteArray before = fileBytes(sheet(u"Pond life"_s));
        QVERIFY(t_->startAtMenu());
        QVERIFY(tabTo(t_->find(kMenu, "Label2", 17)));
        pressKey(Qt::Key_Return);
        QCOMPARE(t_->top(), kWizard);
        t_->sound.played.clear();
        QVERIFY(save());  // empty: refused
        Worksheet expected{u"Pond life"_s, {}};
        QVERIFY(tabTo(box("Text1")));
        QTest::keyClicks(QApplication::focusWidget(), expected.title);
        for (int q = 0; q < kQuestions; ++q) {
            Question& question = expected.questions[q];
            question = {u"Question number %1?"_s.arg(q + 1), {}, q % 4 + 1};
            pressKey(Qt::Key_Return);
            QTest::keyClicks(QApplication::focusWidget(), question.text);
            for (int j = 0; j < 4; ++j) {
                question.answers[j] = u"Answer %1%2"_s.arg(q + 1).arg(QChar(u'A' + j));
                pressKey(Qt::Key_Return);
                QTest::keyClicks(QApplication::focusWidget(), question.answers[j]);
            }
        }
        pressKey(Qt::Key_Return);  // the last box: nothing further
        QCOMPARE(QApplication::focusWidget(), box("Text3", 39));
        pressKey(Qt::Key_Tab);
        for (int i = 0; i < 40; ++i) {
            QCOMPARE(QApplication::focusWidget(), tickBox(kWizard, "Check1", i));
            if (i % 4 == (i / 4) % 4) pressKey(Qt::Key_Space);
            pressKey(Qt::Key_Tab);
        }
        box("Text2", 2)->setText(u"Question\nnumber 3?"_s);  // pasted: changed where the teacher sees it
        QVERIFY(save());
        QCOMPARE(box("Text2", 2)->text(), expected.questions[2].text);
        QVERIFY(tabTo(t_->find(kWizard, "Label3", 1)));  // Save: no answer is No
        pressKey(Qt::Key_Return);
        QCOMPARE(fileBytes(sheet(u"Pond life"_s)), before);
        t_->dialogs.answers = {true};
        QVERIFY(save() && save());  // Yes, then its own
        const QString replace = u"A worksheet called \"Pond life\" already exists. Replace it?"_s;
        QCOMPARE(t_->dialogs.shown.mid(2), (QStringList{replace, replace, kSaved, kSaved}));
        QVERIFY(t_->dialogs.shown[0].startsWith(u"You have not chosen a title"_s));
        QVERIFY(t_->dialogs.shown[1].startsWith(u"Question 3 had a line break"_s));
        QCOMPARE(readWorksheetFile(sheet(u"Pond life"_s)), expected);
        QCOMPARE(t_->sound.played, QStringList(5, kClick));

        QVERIFY(t_->click(kWizard, "Label3", 0) && t_->click(kMenu, "Label2", 18));  // Exit, the catalogue
        QCOMPARE(shownNames(), QStringList{u"Pond life"_s});
        QVERIFY(t_->click(kCatalogue, "Check1") && t_->click(kCatalogue, "Label2", 1));  // Edit Worksheet
        QCOMPARE(t_->top(), kWizard);
        QCOMPARE(box("Text1")->text(), expected.title);
        QCOMPARE(box("Text3", 39)->text(), u"Answer 10D"_s);
        for (int j = 0; j < 4; ++j) QCOMPARE(tickBox(kWizard, "Check1", 4 * 2 + j)->isChecked(), j == 2);
        QVERIFY(t_->click(kWizard, "Label3", 0));
        QVERIFY(tickBox(kCatalogue, "Check1")->isChecked());  // ticks stay
        QVERIFY(t_->click(kCatalogue, "Check2"));             // the two ticks exclude each other
        QVERIFY(!tickBox(kCatalogue, "Check1")->isChecked());
    }

    // From a register of 26 names, in the catalogue's delete mode, each asked first: a name on page 1 kept
    // by No, the third deleted, then the only name left on page 2. The worksheet files themselves stay.
    void deleting() {
        QStringList names = sheetNames(26);
        QVERIFY(t_->addWorksheets(names));
        QVERIFY(t_->startAtMenu() && t_->click(kMenu, "Label2", 18));
        QVERIFY(!t_->screen(kMenu));  // the catalogue replaces the menu
        QVERIFY(!t_->shown(kCatalogue, "Label3", 0) && t_->shown(kCatalogue, "Label3", 1));
        QVERIFY(t_->click(kCatalogue, "Check2"));
        const auto remove = [&](int slot, bool confirm) {
            t_->dialogs.answers = {confirm};
            t_->dialogs.shown.clear();
            const QString name = t_->text(kCatalogue, "Label2", slot);
            QVERIFY(t_->click(kCatalogue, "Label2", slot));
            QCOMPARE(t_->dialogs.shown,
                     QStringList{u"Are you sure that you want to delete the worksheet %1?"_s.arg(name)});
            if (confirm) names.removeOne(name);
            QCOMPARE(reg(), registerBytes(names));
            QVERIFY(QFile::exists(sheet(name)));
        };
        remove(2, false);
        remove(3, true);
        QCOMPARE(shownNames(), names.mid(0, 24));
        t_->sound.played.clear();
        QVERIFY(t_->click(kCatalogue, "Label3", 1));  // Next Page
        QCOMPARE(t_->sound.played.size(), 1);
        QCOMPARE(t_->text(kCatalogue, "Label4"), u"Page 2"_s);
        remove(1, true);  // page 2's only name: back to page 1, which holds every name left
        QCOMPARE(t_->text(kCatalogue, "Label4"), u"Page 1"_s);
        QCOMPARE(shownNames(), names.mid(0, 24));
        QVERIFY(!t_->shown(kCatalogue, "Label3", 0) && !t_->shown(kCatalogue, "Label3", 1));
        QVERIFY(t_->click(kCatalogue, "Label2", 0) && t_->click(kMenu, "Label2", 18));  // opened afresh
        QVERIFY(!t_->shown(kCatalogue, "Label3", 1));
    }

    // A worksheet missing or damaged when its name is clicked, in each of the catalogue's modes and on a
    // topic page: the message after the click, nothing opened, nothing changed. The file is read then.
    void corruptedWorksheet_data() {
        QTest::addColumn<QString>("mode");      // the catalogue's tick box; "parts" for the topic page
        QTest::addColumn<QByteArray>("bytes");  // what the file holds; "-" for no file
        QTest::newRow("quiz, missing") << QString() << "-"_ba;
        QTest::newRow("edit, damaged") << u"Check1"_s << "Damaged\r\n"_ba;
        QTest::newRow("delete, missing") << u"Check2"_s << "-"_ba;
        QTest::newRow("a topic's quiz, damaged") << u"parts"_s << "Damaged\r\n"_ba;
    }
    void corruptedWorksheet() {
        QFETCH(QString, mode);
        QFETCH(QByteArray, bytes);
        const bool topic = mode == u"parts";
        QVERIFY(t_->addWorksheets(sheetNames(3)));
        const QByteArray before = reg();
        QVERIFY(t_->startAtMenu() && t_->click(kMenu, "Label2", topic ? 1 : 18));
        if (!topic && !mode.isEmpty()) QVERIFY(t_->click(kCatalogue, mode));
        const QString file = sheet(topic ? u"Parts of a Plant"_s : u"Sheet 2"_s);
        QVERIFY(bytes == "-" ? QFile::remove(file) : writeFile(file, bytes));
        t_->sound.played.clear();
        t_->dialogs.answers = {true};
        QVERIFY(topic ? t_->click(mode, "Label3", 0) : t_->click(kCatalogue, "Label2", 2));
        QCOMPARE(t_->dialogs.shown, QStringList{kCorrupted});
        QCOMPARE(t_->sound.played, QStringList{kClick});
        QVERIFY(!t_->screen(kQuiz) && !t_->screen(kWizard));
        QCOMPARE(t_->top(), topic ? mode : kCatalogue);
        QCOMPARE(reg(), before);
    }
};

QTEST_MAIN(TestAuthoring)
#include "tst_authoring.moc"
