/*
 * Edits a multiple-choice worksheet: a title, kQuestions questions, four answers each with a tick
 * box, a Save button, Exit and a line that warns when a box is nearly full. The constructor places
 * the controls at positions checked at compile time and sets the keyboard order. It connects every
 * text box's changes to showRoom(), fills the boxes when editing, and records saved_ so that
 * leave() can find unsaved changes. genwork() checks, fits, asks before replacing and saves, and
 * it updates saved_ and own_ only on success.
 */
#include "wizard.h"

#include <QApplication>
#include <QKeyEvent>

#include "colours.h"
#include "context.h"
#include "fonts.h"

namespace bt {

namespace {

constexpr TwipsBox kHeading{240, 60, 5655, 480};
constexpr TwipsBox kTitleLabel{5955, 165, 1545, 300};
constexpr TwipsBox kText1{7560, 120, 4215, 375};
constexpr TwipsBox kExit{10560, 7920, 1245, 495};
constexpr TwipsBox kSave{240, 7920, 3045, 495};
constexpr TwipsBox kRoom{3480, 7920, 6960, 495};

// Question q (0..9): five down the left column, five down the right, one every 1440 twips from top 600.
constexpr int blockLeft(int q) {
    // Questions 0 to 4 go in the left column and the rest in the right.
    return q < 5 ? 240 : 6120;
}
constexpr int blockTop(int q) {
    // Question 7 is in the right column at left 6120 and top 600 + 1440 × 2 = 3480.
    return 600 + 1440 * (q % 5);
}
constexpr TwipsBox questionLabel(int q) {
    return {blockLeft(q), blockTop(q), 2400, 240};
}
constexpr TwipsBox questionBoxAt(int q) {
    return {blockLeft(q), blockTop(q) + 240, 5655, 345};
}
// Answer j: A and B on the row 630 below the label, C and D on the row 960 below; each is its letter, its
// tick box and its answer box.
constexpr int answerLeft(int q, int j) {
    // B and D, the odd answers, sit 2850 twips to the right of A and C.
    return blockLeft(q) + (j % 2) * 2850;
}
constexpr int answerTop(int q, int j) {
    // Question 0 answer C has top 600 + 960 = 1560.
    return blockTop(q) + (j < 2 ? 630 : 960);
}
constexpr TwipsBox letterBox(int q, int j) {
    return {answerLeft(q, j), answerTop(q, j) + 15, 240, 270};
}
constexpr TwipsBox tickBoxAt(int q, int j) {
    // The letter fills 0 to 240, the tick 240 to 495 and the answer box 510 to 2805 from the
    // answer's left.
    return {answerLeft(q, j) + 240, answerTop(q, j) + 15, 255, 270};
}
constexpr TwipsBox answerBoxAt(int q, int j) {
    return {answerLeft(q, j) + 510, answerTop(q, j), 2295, 300};
}

constexpr bool layoutOnScreen() {
    for (int q = 0; q < kQuestions; ++q) {
        if (!onScreen(questionLabel(q)) || !onScreen(questionBoxAt(q))) return false;
        for (int j = 0; j < 4; ++j)
            if (!onScreen(letterBox(q, j)) || !onScreen(tickBoxAt(q, j)) || !onScreen(answerBoxAt(q, j)))
                return false;
        // The lowest answer must end above Save: question 4 answer D ends at 6360 + 960 + 300 =
        // 7620, below the 7920 limit.
        if (answerBoxAt(q, 3).top + answerBoxAt(q, 3).height > kSave.top) return false;
        // Each question's answers stay within its own column.
        if (answerBoxAt(q, 3).left + answerBoxAt(q, 3).width > questionBoxAt(q).left + questionBoxAt(q).width)
            return false;
    }
    // Save ends at 3285 before the room line at 3480, and the room line ends at 10440 before Exit
    // at 10560.
    return onScreen(kHeading) && onScreen(kTitleLabel) && onScreen(kText1) && onScreen(kExit) &&
           onScreen(kSave) && onScreen(kRoom) && kSave.left + kSave.width < kRoom.left &&
           kRoom.left + kRoom.width < kExit.left;
}
// A box moved off the screen or into another column stops the build.
static_assert(layoutOnScreen());

constexpr int kExitIndex = 0;
constexpr int kSaveIndex = 1;
// These lengths become each box's maxLength, and showRoom counts the room left against them.
constexpr int kTitleLength = 25;
constexpr int kQuestionLength = 60;
constexpr int kAnswerLength = 30;

// A box is nearly full with this many characters or fewer left.
constexpr int kNearlyFull = 5;
// Nearly full boxes get this background, full ones kFullBox, and the rest keep the palette's own
// base colour.
const QColor kNearlyFullBox(255, 255, 170);
const QColor kFullBox(255, 190, 190);
const QColor kFullText(255, 170, 170);

// leave() asks this; the answer is an index into kUnsavedChoices: 0 saves, 1 leaves and 2 stays.
const QString kUnsavedQuestion = QStringLiteral(
    "Your worksheet has changes that are not saved. Do you want to save them before you leave?");
const QStringList kUnsavedChoices{QStringLiteral("Save"), QStringLiteral("Leave Without Saving"),
                                  QStringLiteral("Stay")};

QLineEdit* textBox(QWidget* parent, const QString& name, int index, const TwipsBox& box, double points,
                   int maxLength) {
    auto* edit = makeControl<QLineEdit>(
        parent, name, box, screenFont(QStringLiteral("Times New Roman"), points), QColor(), index);
    edit->setMaxLength(maxLength);
    return edit;
}

}  // namespace

wizard::wizard(Context& context, QWidget* parent, const Worksheet* editing)
    : Screen(screen::kWizard.text(), parent), context_(context) {
    setAccessibleName(QStringLiteral("Multiple Choice Wizard"));
    const QString tahoma = QStringLiteral("Tahoma");
    addCaption(this, QStringLiteral("Label1"), QStringLiteral("Multiple Choice Wizard"), kHeading,
               screenFont(tahoma, 20.25, true), colours::kYellow, Qt::AlignLeft | Qt::AlignTop);
    addCaption(this, QStringLiteral("Label1"), QStringLiteral("Worksheet Title"), kTitleLabel,
               screenFont(tahoma, 9.75, true), colours::kYellow, Qt::AlignRight | Qt::AlignVCenter);
    text1_ = textBox(this, QStringLiteral("Text1"), 0, kText1, 12, kTitleLength);
    text1_->installEventFilter(this);
    text1_->setAccessibleName(QStringLiteral("Worksheet Title"));

    static const char* const kLetters[] = {"A.", "B.", "C.", "D."};
    for (int q = 0; q < kQuestions; ++q) {
        addCaption(this, QStringLiteral("Label1"),
                   QStringLiteral("Question") + QLatin1Char(' ') + QString::number(q + 1), questionLabel(q),
                   screenFont(tahoma, 9.75, true), colours::kYellow, Qt::AlignLeft | Qt::AlignTop);
        text2_[q] = textBox(this, QStringLiteral("Text2"), q, questionBoxAt(q), 12, kQuestionLength);
        text2_[q]->setAccessibleName(QStringLiteral("Question %1").arg(q + 1));
        text2_[q]->installEventFilter(this);
        for (int j = 0; j < 4; ++j) {
            // Answers are numbered flat: question 2 answer C is 4 × 2 + 2 = 10.
            const int i = 4 * q + j;
            addCaption(this, QStringLiteral("Label1"), QString::fromLatin1(kLetters[j]), letterBox(q, j),
                       screenFont(tahoma, 9.75, true), colours::kYellow, Qt::AlignLeft | Qt::AlignVCenter);
            auto* tick =
                makeControl<QCheckBox>(this, QStringLiteral("Check1"), tickBoxAt(q, j), QFont(), QColor(), i);
            tick->setAccessibleName(
                QStringLiteral("Question %1 answer %2 is correct").arg(q + 1).arg(QChar(u'A' + j)));
            check1_[i] = tick;
            text3_[i] = textBox(this, QStringLiteral("Text3"), i, answerBoxAt(q, j), 9.75, kAnswerLength);
            text3_[i]->setAccessibleName(
                QStringLiteral("Question %1 answer %2").arg(q + 1).arg(QChar(u'A' + j)));
            text3_[i]->installEventFilter(this);
        }
    }
    // The keyboard runs through the title, each question and its answers, then the tick boxes.
    QWidget* previous = text1_;
    for (int q = 0; q < kQuestions; ++q) {
        setTabOrder(previous, text2_[q]);
        previous = text2_[q];
        for (int j = 0; j < 4; ++j) {
            setTabOrder(previous, text3_[4 * q + j]);
            previous = text3_[4 * q + j];
        }
    }
    // The tick boxes follow every text box, in the same flat order.
    for (QCheckBox* tick : check1_) {
        setTabOrder(previous, tick);
        previous = tick;
    }

    for (LabelButton* b :
         {addExitButton(QStringLiteral("Label3"), kExitIndex, kExit),
          addButton(QStringLiteral("Label3"), kSaveIndex, QStringLiteral("Save Worksheet"), kSave)})
        connect(b, &LabelButton::clicked, this, &wizard::Label3_Click);
    room_ = addCaption(this, QStringLiteral("Label2"), QString(), kRoom, screenFont(tahoma, 12, true),
                       colours::kYellow, Qt::AlignCenter);
    // Every QLineEdit child is connected: the title, the questions and the answers.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        connect(box, &QLineEdit::textChanged, this, [this, box] { showRoom(box); });
    setFocusProxy(text1_);
    if (editing) {
        // The worksheet is filled before saved_ is taken, so what was loaded counts as saved. Its
        // title becomes own_, so saving under the same title asks no replace question.
        fill(contentOf(*editing));
        own_ = editing->title;
    }
    saved_ = content();
}

void wizard::load() {
    setupform(this);
    // The tick boxes take the screen's colour after setupform has styled the form.
    for (QCheckBox* tick : check1_) setBackground(tick, colours::kScreen);
}

void wizard::fill(const WizardContent& c) {
    text1_->setText(c.title);
    for (int q = 0; q < kQuestions; ++q) text2_[q]->setText(c.questions[q]);
    for (int i = 0; i < 4 * kQuestions; ++i) {
        text3_[i]->setText(c.answers[i]);
        // Boxes are only ever ticked here, never unticked.
        if (c.ticks[i]) check1_[i]->setChecked(true);
    }
    // Long texts show from their beginning.
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->setCursorPosition(0);
}

WizardContent wizard::content() const {
    WizardContent c;
    c.title = text1_->text();
    for (int q = 0; q < kQuestions; ++q) c.questions[q] = text2_[q]->text();
    for (int i = 0; i < 4 * kQuestions; ++i) {
        c.answers[i] = text3_[i]->text();
        c.ticks[i] = check1_[i]->isChecked();
    }
    return c;
}

// This repeats the constructor's keyboard order, then adds Screen's own order, such as the
// buttons, without duplicates.
QList<QWidget*> wizard::tabOrder() const {
    QList<QWidget*> order{text1_};
    for (int q = 0; q < kQuestions; ++q) {
        order.append(text2_[q]);
        for (int j = 0; j < 4; ++j) order.append(text3_[4 * q + j]);
    }
    for (QCheckBox* tick : check1_) order.append(tick);
    for (QWidget* w : Screen::tabOrder())
        if (!order.contains(w)) order.append(w);
    return order;
}

bool wizard::eventFilter(QObject* watched, QEvent* event) {
    // The filter is installed only on text boxes, so the cast holds. Focus moving in makes the
    // room line speak of the new box.
    if (event->type() == QEvent::FocusIn) showRoom(static_cast<QLineEdit*>(watched));
    if (event->type() != QEvent::KeyPress) return Screen::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Other keys go to the box as usual.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // Enter moves on through the boxes in keyboard order and adds nothing to the text.
    const int index = watched->property("index").toInt();
    // From the title, Enter goes to question 1, and from a question to its answer A. Answer 7
    // (question 2, D) has 7 % 4 = 3, so Enter goes to question box (7 + 1) / 4 = 2.
    if (watched == text1_) {
        text2_[0]->setFocus(Qt::TabFocusReason);
    } else if (watched->objectName() == QLatin1String("Text2")) {
        text3_[4 * index]->setFocus(Qt::TabFocusReason);
    } else if (index % 4 < 3) {
        text3_[index + 1]->setFocus(Qt::TabFocusReason);
    } else if (index < 4 * kQuestions - 1) {
        text2_[(index + 1) / 4]->setFocus(Qt::TabFocusReason);
    }
    // Enter is consumed even in the last answer box, where focus stays put.
    return true;
}

void wizard::Label3_Click(int index) {
    if (index == kExitIndex)
        leave();
    else
        genwork();
    // The click sounds after any dialog that leave or genwork opened has closed.
    playSound(context_, kClickSound);
}

void wizard::leave() {
    // Whole contents are compared, so text typed and then removed again counts as no change.
    if (content() != saved_) {
        const int choice = context_.dialogs->choose(kUnsavedQuestion, kUnsavedChoices);
        // Stay keeps the screen open, and so does a Save that fails; Leave Without Saving unloads
        // with nothing saved.
        if (choice == 2 || (choice == 0 && !genwork())) return;
    }
    context_.screens->unload(screen::kWizard);
}

void wizard::showRoom(QLineEdit* box) {
    // A title box (25) holding 21 characters has 4 left, so it counts as nearly full.
    const int left = box->maxLength() - int(box->text().size());
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, left <= 0             ? kFullBox
                                 : left <= kNearlyFull ? kNearlyFullBox
                                                       : QApplication::palette(box).color(QPalette::Base));
    box->setPalette(pal);
    // The colour changes for any box, but the line changes only for the focused box or the box it
    // last spoke of.
    if (!box->hasFocus() && roomOf_ != box) return;  // the line speaks of the box being typed in
    roomOf_ = box;
    QPalette words = room_->palette();
    words.setColor(QPalette::WindowText, left <= 0 ? kFullText : colours::kYellow);
    room_->setPalette(words);
    // For example "Question 3 is nearly full: 1 more character fits." A box with more room clears
    // the line.
    room_->setText(left <= 0 ? QStringLiteral("%1 is full: it holds %2 characters.")
                                   .arg(box->accessibleName())
                                   .arg(box->maxLength())
                   : left <= kNearlyFull ? QStringLiteral("%1 is nearly full: %2 more %3.")
                                               .arg(box->accessibleName())
                                               .arg(left)
                                               .arg(left == 1 ? QStringLiteral("character fits")
                                                              : QStringLiteral("characters fit"))
                                         : QString());
}

bool wizard::genwork() {
    WizardContent c = content();
    // A problem found by checkWorksheet stops the save and is shown.
    if (const QString problem = checkWorksheet(c); !problem.isEmpty()) {
        context_.dialogs->message(problem);
        return false;
    }
    // What the file cannot keep is changed where the teacher sees it, and nothing is saved this time.
    if (const QString changed = fitToFile(c); !changed.isEmpty()) {
        // The changed contents now differ from saved_, so they count as unsaved until saved.
        fill(c);
        context_.dialogs->message(changed);
        return false;
    }
    // The question is asked only when the title differs from the one loaded or last saved. An
    // empty question means nothing is replaced.
    if (c.title != own_) {
        const QString question =
            replaceQuestion(context_.paths, context_.shared, context_.topicQuizzes, c.title);
        if (!question.isEmpty() && !context_.dialogs->ask(question)) return false;
    }
    const QString said = saveWorksheet(context_.paths, context_.shared, c);
    // Only the text kSaved counts as success. Any other result is shown as a message, and the
    // worksheet stays unsaved.
    if (said == kSaved) {
        own_ = c.title;
        saved_ = c;
    }
    context_.dialogs->message(said);
    return said == kSaved;
}

void openWizard(Context& context, const Worksheet& worksheet) {
    // The lambda holds context and worksheet by reference, so it must run before this returns.
    context.screens->open(screen::kWizard,
                          [&](QWidget* parent) { return new wizard(context, parent, &worksheet); });
}

}  // namespace bt
