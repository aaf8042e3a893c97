/*
 * Builds the results screen for one finished activity and runs its steps. The constructor places
 * each control in a fixed twip box, hidden or unlit where the score decides. load chooses the
 * words through resultWords, reads the visible ones aloud, appends the record and starts the timer
 * chain: Timer1 sets the picture, Timer2 sets the focus and lights the buttons, Timer3 plays the
 * sound and draws ahead. Both buttons go to Label3_Click, told apart by index. prepareResults and
 * openResults are how other screens reach it.
 */
#include "welldone.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QRandomGenerator>
#include <QTimer>

#include "certificate.h"
#include "class_record.h"
#include "colours.h"
#include "context.h"
#include "fonts.h"
#include "logging.h"
#include "picture_box.h"
#include "pictures.h"
#include "printer.h"
#include "result_words.h"
#include "results_opener.h"

namespace bt {

namespace {

constexpr TwipsBox kLabel4{0, 120, 12000, 900};
constexpr TwipsBox kReview{240, 1800, 3765, 495};
constexpr TwipsBox kPicture1{5880, 1440, 4800, 3600};
constexpr TwipsBox kLabel1{0, 5400, 12000, 855};
constexpr TwipsBox kLabel5{1680, 6000, 8640, 1335};
constexpr TwipsBox kLabel6{0, 6240, 12000, 855};
constexpr TwipsBox kText1{3120, 6600, 5760, 615};
constexpr TwipsBox kLabel2{3120, 7440, 5775, 855};
constexpr TwipsBox kExit{10560, 7920, 1245, 495};
// Every box must lie on the screen; a box moved off it stops the build instead of giving a control
// that cannot be seen.
static_assert(onScreen(kLabel4) && onScreen(kReview) && onScreen(kPicture1) && onScreen(kLabel1) &&
              onScreen(kLabel5) && onScreen(kLabel6) && onScreen(kText1) && onScreen(kLabel2) &&
              onScreen(kExit));

// These are the indexes into label3_ and the index that each button's clicked signal hands to
// Label3_Click.
constexpr int kAction = 0;
constexpr int kExitButton = 1;

// A generator seeded afresh from the clock, as each draw asks.
QRandomGenerator clockSeeded() {
    // Folds the 64-bit millisecond clock into a 32-bit seed by XOR-ing its low and high halves, so
    // the high bits still count; two draws in the same millisecond get the same seed.
    return QRandomGenerator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()) ^
                            static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() >> 32));
}

}  // namespace

Welldone::Welldone(Context& context, ActivityResult result, QWidget* parent)
    : Screen(screen::kResults.text(), parent), context_(context), result_(std::move(result)) {
    setAccessibleName(QStringLiteral("Results"));
    setWindowTitle(QStringLiteral("Well Done!"));
    const QString times = QStringLiteral("Times New Roman");
    addCaption(this, QStringLiteral("Label4"), QStringLiteral("Well Done!"), kLabel4,
               screenFont(QStringLiteral("Tahoma"), 36, true), colours::kYellow);
    picture1_ = new PictureBox(QStringLiteral("Picture1"), this);
    place(picture1_, kPicture1);
    label1_ = addCaption(this, QStringLiteral("Label1"),
                         QStringLiteral("Excellent work you have completed this task successfully"), kLabel1,
                         screenFont(times, 24), colours::kYellow);
    label5_ = addCaption(this, QStringLiteral("Label5"), QString(), kLabel5, screenFont(times, 24),
                         colours::kYellow);
    label5_->hide();
    label6_ = addCaption(this, QStringLiteral("Label6"), QStringLiteral("Read the Key Facts and try again."),
                         kLabel6, screenFont(times, 24), colours::kYellow);
    text1_ = makeControl<QLineEdit>(this, QStringLiteral("Text1"), kText1, screenFont(times, 24));
    text1_->setMaxLength(kPupilNameLength);
    text1_->setAccessibleName(QStringLiteral("Your name"));
    text1_->hide();
    label2_ = addCaption(this, QStringLiteral("Label2"),
                         QStringLiteral("Enter your name in the box above before printing your certificate"),
                         kLabel2, screenFont(times, 18), colours::kYellow);
    label2_->hide();

    label3_[kAction] =
        addButton(QStringLiteral("Label3"), kAction, QStringLiteral("Check Wrong Answers"), kReview);
    label3_[kAction]->hide();
    label3_[kExitButton] = addExitButton(QStringLiteral("Label3"), kExitButton, kExit);
    // Enter in the name box does what the button beside it does.
    connect(text1_, &QLineEdit::returnPressed, label3_[kAction], &LabelButton::press);
    for (LabelButton* b : label3_) {
        b->setLit(false);  // drawn as plain text and border until the start-up chain lights them
        connect(b, &LabelButton::clicked, this, &Welldone::Label3_Click);
    }

    // Each timer is owned by this screen, so it is deleted with the screen and cannot fire after
    // it.
    auto oneShot = [this](const char* name, int ms, void (Welldone::*handler)()) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(name));
        timer->setInterval(ms);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, handler);
        return timer;
    };
    timer1_ = oneShot("Timer1", 1, &Welldone::Timer1_Timer);
    timer2_ = oneShot("Timer2", 10, &Welldone::Timer2_Timer);
    timer3_ = oneShot("Timer3", 1, &Welldone::Timer3_Timer);
}

void Welldone::load() {
    setupform(this);
    // Only Perfect shows the name box and its hint and puts the action button on view. Close and
    // Other change only the texts, so the button stays hidden unless the quiz branch below shows
    // it. Design keeps the constructor's texts.
    const ResultWords words = resultWords(result_.score, result_.outof);
    switch (words.kind) {
        case ResultWords::Kind::Perfect:
            label1_->setText(words.label1);
            label6_->hide();
            label3_[kAction]->setCaption(words.action);
            label3_[kAction]->show();
            text1_->show();
            label2_->show();
            break;
        case ResultWords::Kind::Close:
        case ResultWords::Kind::Other:
            label1_->setText(words.label1);
            label5_->setText(words.label5);
            label3_[kAction]->setCaption(words.action);
            break;
        case ResultWords::Kind::Design:
            break;
    }
    // After a quiz the hint line takes the place of "Read the Key Facts and try again.", and the action
    // button shows whatever the score.
    if (result_.quiz) {
        label6_->hide();
        label5_->show();
        label3_[kAction]->show();
    }
    // isHidden looks only at each label's own hide or show, so the texts read are those the screen
    // will show, even before the screen itself is on view.
    QStringList said{windowTitle()};  // the heading, "Well Done!"
    for (const QLabel* label : {label1_, label5_, label6_, label2_})
        if (!label->isHidden()) said << label->text();
    readAloud(context_, this, said);
    // The record is added once per load, before the timers start.
    recordTheResult();
    timer1_->start();
}

void Welldone::recordTheResult() {
    const QString& pupil = context_.shared.pupil;
    // With no pupil chosen nothing is recorded, and the name box keeps the empty text the
    // constructor gave it.
    if (pupil.isEmpty()) return;
    text1_->setText(pupil);
    if (appendResult(resultsPath(context_.paths), recordOf(result_, pupil, QDateTime::currentDateTime())))
        return;
    qCWarning(lcBrambleton) << "could not add a result to" << resultsPath(context_.paths);
    context_.dialogs->message(QStringLiteral("This score could not be added to the class record."));
}

void Welldone::Timer1_Timer() {
    QRandomGenerator random = clockSeeded();
    // generateDouble gives a value in [0, 1), which resultPicture takes to choose among the
    // pictures that prepareResults made ready.
    picture1_->setPicture(context_.paths, resultPicture(random.generateDouble()));
    timer2_->start();
}

void Welldone::Timer2_Timer() {
    // isVisible holds only when the Perfect case has shown the box and the screen is on view;
    // otherwise the focus stays where it was.
    if (text1_->isVisible()) text1_->setFocus(Qt::OtherFocusReason);
    for (LabelButton* b : label3_) b->setLit(true);
    timer3_->start();
}

void Welldone::Timer3_Timer() {
    QRandomGenerator random = clockSeeded();
    // Sound plays only when soundon is exactly 1; an empty name from resultSound means no sound
    // for this score and draw.
    if (context_.shared.soundon == 1) {
        const QString sound = resultSound(result_.score, random.generateDouble());
        if (!sound.isEmpty()) context_.sound->play(sound);
    }
    // While the pupil reads the score, the notice of wrong answers is drawn once, for its first frame.
    QTimer::singleShot(kPrepareAfterMs, this, [this] { context_.screens->drawAhead(screen::kWrong); });
}

void Welldone::Label3_Click(int index) {
    // With 10 out of 10 the action button prints; with 9 out of 10 the same button opens the
    // wrong-answers screen.
    if (index == kAction && result_.score == result_.outof) {
        Printpage();
        return;  // no click after printing
    }
    if (index == kAction) {
        context_.screens->show(screen::kWrong);
    } else {
        // The exit button closes the wrong-answers screen first, whether it was opened or only
        // drawn ahead, and then this screen.
        context_.screens->unload(screen::kWrong);
        context_.screens->unload(screen::kResults);
    }
    playSound(context_, kClickSound);
}

void Welldone::Printpage() {
    // The title is measured in the screen's own small interface font, as the screen would show it.
    const QFontMetricsF screenFontMetrics(screenFont(QStringLiteral("MS Sans Serif"), 8));
    // Gives printCertificate each text's width in twips, as the screen font would set it.
    const auto screenWidth = [&screenFontMetrics](const QString& text) {
        return twips(screenFontMetrics.horizontalAdvance(text));
    };
    // Whatever escapes the printing routine (a fault that is not the printer's own) cancels the print
    // instead of ending the program.
    bool printed = false;
    try {
        printed = printJob(context_, [&](Printer& p) {
            printCertificate(p, result_.certtitle, text1_->text(), result_.score, result_.outof, screenWidth);
        });
    } catch (const std::exception& fault) {
        qCWarning(lcBrambleton) << "certificate printing failed:" << fault.what();
        context_.dialogs->message(kPrintingCancelled);
        return;
    } catch (...) {
        qCWarning(lcBrambleton) << "certificate printing failed";
        context_.dialogs->message(kPrintingCancelled);
        return;
    }
    // printed stays false when printJob stopped on a printer failure, which it has already
    // reported, so this sentence is said only for a job that reached the spooler.
    if (printed) context_.dialogs->message(QStringLiteral("Your certificate is now printing."));
}

void prepareResults(Context& context, const ActivityResult& shape) {
    preparePictures(context.paths, resultPictures());
    // Builds the screen twice: at full marks and at one short. For outof 10 that is 10 and then 9,
    // so the screen has been built at both scores before the real result arrives.
    for (const int short_ : {0, 1}) {
        ActivityResult result = shape;
        result.score = shape.outof - short_;
        context.screens->rehearse(
            [&](Context& quiet, QWidget* parent) { return new Welldone(quiet, result, parent); });
    }
}

void openResults(Context& context, const ActivityResult& result) {
    // The factory builds the screen with the real context, while the rehearsals in prepareResults
    // get a quiet one from rehearse.
    context.screens->open(screen::kResults,
                          [&](QWidget* parent) { return new Welldone(context, result, parent); });
}

}  // namespace bt
