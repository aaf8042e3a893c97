#include "intro0.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <functional>
#include <vector>

#include "class_record.h"
#include "class_record_screen.h"
#include "colours.h"
#include "context.h"
#include "fonts.h"
#include "page_view.h"
#include "picture_box.h"
#include "pictures.h"
#include "pupils.h"
#include "teacher_opener.h"
#include "titlefrm.h"
#include "topic_file.h"
#include "topic_page.h"
#include "twips.h"
#include "worksheet_files.h"

namespace bt {

namespace {

constexpr TwipsBox kLabel1{0, 0, 10800, 900};
constexpr TwipsBox kOption1{10440, 120, 1455, 255};
constexpr TwipsBox kOption2{10440, 480, 1455, 255};
constexpr TwipsBox kCheck1{10440, 840, 1455, 255};
constexpr TwipsBox kFrame1{6720, 1080, 5055, 3975};
constexpr TwipsBox kImage1{120, 240, 4800, 3600};  // within the frame
// The class record, beside the teachers' guide; whose turn it is, under the catalogue.
constexpr TwipsBox kClassRecord{3360, 1080, 3075, 495};
constexpr TwipsBox kLabel5{6960, 7500, 3435, 375};
constexpr TwipsBox kPupil{6960, 7920, 3435, 495};

struct Entry {
    const char* caption;
    TwipsBox box;
    double points;
    bool active;
};

// The menu entries, Label2(0) to Label2(20). Entries 0 to 14 are the science topics, captioned as
// topic_file.h says and greyed unless a valid topic file names the entry.
constexpr std::array<Entry, intro0::kEntries> kEntryTable{{
    {nullptr, {120, 2760, 3075, 375}, 12, false},
    {nullptr, {120, 3480, 3075, 375}, 12, false},
    {nullptr, {120, 4200, 3075, 375}, 12, false},
    {nullptr, {120, 4920, 3075, 375}, 12, false},
    {nullptr, {120, 5640, 3075, 375}, 12, false},
    {nullptr, {120, 6360, 3075, 375}, 12, false},
    {nullptr, {120, 7080, 3075, 375}, 12, false},
    {nullptr, {3360, 2040, 3075, 375}, 12, false},
    {nullptr, {3360, 2760, 3075, 375}, 12, false},
    {nullptr, {3360, 3480, 3075, 375}, 12, false},
    {nullptr, {3360, 4200, 3075, 375}, 12, false},
    {nullptr, {3360, 4920, 3075, 375}, 12, false},
    {nullptr, {3360, 5640, 3075, 375}, 12, false},
    {nullptr, {3360, 6360, 3075, 375}, 12, false},
    {nullptr, {3360, 7080, 3075, 375}, 12, false},
    {"Introduction", {120, 2040, 3075, 375}, 12, true},
    {"Exit", {10560, 7920, 1245, 495}, 18, true},
    {"Multiple Choice Wizard", {6960, 5760, 4635, 495}, 18, true},
    {"Worksheet Catalogue", {6960, 6600, 4635, 495}, 18, true},
    {"Acknowledgments", {120, 7920, 3075, 495}, 14.25, true},
    {"Teachers' Guide", {120, 1080, 3075, 495}, 14.25, true},
}};

constexpr bool allOnScreen() {
    for (const Entry& e : kEntryTable)
        if (!onScreen(e.box)) return false;
    return onScreen(kLabel1) && onScreen(kOption1) && onScreen(kOption2) && onScreen(kCheck1) &&
           onScreen(kFrame1) && kImage1.inside(kFrame1.width, kFrame1.height) && onScreen(kClassRecord) &&
           onScreen(kLabel5) && onScreen(kPupil);
}
static_assert(allOnScreen());

// Entries 17 to 20 light up navy rather than black.
constexpr int kFirstNavyEntry = 17;
constexpr int kIntroductionEntry = 15;
constexpr int kExitEntry = 16;
constexpr int kAcknowledgmentsEntry = 19;
constexpr int kGuideEntry = 20;
constexpr int kWizardEntry = 17;
constexpr int kCatalogueEntry = 18;

template <class Switch>
Switch* soundSwitch(QWidget* parent, const char* name, const QString& text, const TwipsBox& box) {
    auto* option = makeControl<Switch>(parent, QString::fromLatin1(name), box,
                                       screenFont(QStringLiteral("Tahoma"), 9.75, true), colours::kYellow);
    option->setText(text);
    return option;
}

}  // namespace

intro0::intro0(Context& context, const TopicCatalogue& topics, QWidget* parent)
    : Screen(screen::kMenu.text(), parent), context_(context), topics_(topics) {
    setAccessibleName(QStringLiteral("Main menu"));
    addCaption(this, QStringLiteral("Label1"), QStringLiteral("Brambleton"), kLabel1,
               screenFont(QStringLiteral("Tahoma"), 32.25, true), colours::kYellow);

    option1_ = soundSwitch<QRadioButton>(this, "Option1", QStringLiteral("Sound On"), kOption1);
    option2_ = soundSwitch<QRadioButton>(this, "Option2", QStringLiteral("Sound Off"), kOption2);
    auto* group = new QButtonGroup(this);
    group->addButton(option1_);
    group->addButton(option2_);
    option1_->setChecked(true);
    connect(option1_, &QRadioButton::clicked, this, [this] { context_.shared.soundon = 1; });
    connect(option2_, &QRadioButton::clicked, this, [this] { context_.shared.soundon = 0; });
    // Read-aloud is offered where there is a voice engine; turning it on makes the voice, and where none
    // can be made the switch turns itself off for good.
    check1_ = soundSwitch<QCheckBox>(this, "Check1", QStringLiteral("Read aloud"), kCheck1);
    connect(check1_, &QCheckBox::toggled, this, [this](bool on) {
        if (on && !context_.speech->prepare()) {
            check1_->setChecked(false);
            check1_->setEnabled(false);
            return;
        }
        context_.shared.readaloud = on ? 1 : 0;
        if (!on) stopReading(context_);
    });

    auto* frame = makeControl<QFrame>(this, QStringLiteral("Frame1"), kFrame1, QFont());
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    setShownLineWidth(frame, 1);
    image1_ = new PictureBox(QStringLiteral("Image1"), frame);
    place(image1_, kImage1);

    for (int i = 0; i < kEntries; ++i) {
        const Entry& e = kEntryTable[i];
        const Topic* topic = topics_.atEntry(i);
        const QString caption = topic       ? topic->title
                                : e.caption ? QString::fromLatin1(e.caption)
                                            : menuCaption(i);
        LabelButton* label = addButton(QStringLiteral("Label2"), i, caption, e.box, e.points);
        if (i >= kFirstNavyEntry) label->setBackColour(colours::kNavy);
        label->setActive(e.active || topic);
        if (i == kExitEntry) setExitButton(label);
        connect(label, &LabelButton::clicked, this, &intro0::Label2_Click);
    }

    LabelButton* record = addButton(QStringLiteral("Label2"), kClassRecordEntry,
                                    QStringLiteral("Class Record"), kClassRecord, 14.25);
    record->setBackColour(colours::kNavy);
    connect(record, &LabelButton::clicked, this, &intro0::Label2_Click);
    label5_ = addCaption(this, QStringLiteral("Label5"), QStringLiteral("Playing now:"), kLabel5,
                         screenFont(QStringLiteral("Tahoma"), 12, true), colours::kYellow,
                         Qt::AlignLeft | Qt::AlignBottom);
    pupil_ = addButton(QStringLiteral("Label2"), kPupilEntry, QString(), kPupil, 14.25);
    connect(pupil_, &LabelButton::clicked, this, &intro0::Label2_Click);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1);
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &intro0::Timer1_Timer);
}

void intro0::load() {
    setupform(this);
    image1_->setPicture(context_.paths, QStringLiteral("Images\\swan1.jpg"));
    for (QWidget* w : {static_cast<QWidget*>(option1_), static_cast<QWidget*>(option2_),
                       static_cast<QWidget*>(check1_), findChild<QWidget*>(QStringLiteral("Frame1"))})
        setBackground(w, colours::kScreen);
    context_.shared.soundon = 1;
    option1_->setChecked(true);
    check1_->setEnabled(context_.speech->available());
    check1_->setChecked(context_.shared.readaloud == 1 && check1_->isEnabled());
    showPupil();
    timer1_->start();
    // While the menu is read, the topic pages' pictures and the teacher entries' pages are made ready for
    // the next click.
    QTimer::singleShot(kPrepareAfterMs, this, [this] {
        QStringList pictures;
        for (int i = 0; i < kEntries; ++i)
            if (const Topic* topic = topics_.atEntry(i)) pictures << topic->picture;
        preparePictures(context_.paths, pictures);
        preparePages(context_.paths,
                     {QStringLiteral("wmf\\guide1.wmf"), QStringLiteral("wmf\\introduction.wmf"),
                      QStringLiteral("wmf\\acknowledgments.wmf")});
    });
    // Then, one at a time while the menu (or the title in front of it) is read, so that a click between them
    // waits little: the name chooser rehearsed when there is a class to choose from, an empty wizard made,
    // and the topic pages rehearsed.
    std::vector<std::function<void()>> ahead;
    ahead.push_back([this] {
        if (!classList_.isEmpty()) rehearsePupils(context_, classList_);
    });
    ahead.push_back([this] { context_.screens->prepareAhead(screen::kWizard); });
    for (int i = 0; i < kEntries; ++i)
        if (const Topic* topic = topics_.atEntry(i))
            ahead.push_back([this, topic] {
                context_.screens->rehearse([topic](Context& quiet, QWidget* parent) {
                    return new TopicPage(quiet, *topic, parent);
                });
            });
    for (size_t i = 0; i < ahead.size(); ++i)
        QTimer::singleShot(int(4 + i) * kPrepareAfterMs / 2, this, [this, make = ahead[i]] {
            const ScreenName top = context_.screens->topMost();
            if (top == screen::kMenu || top == screen::kTitle) make();
        });
}

void intro0::Label2_Click(int index) {
    if (const Topic* topic = topics_.atEntry(index)) {
        context_.screens->show(topic->page());
    } else if (index == kExitEntry) {
        openTitle(context_, true);
    } else if (index == kWizardEntry) {
        context_.screens->show(screen::kWizard);
    } else if (index == kCatalogueEntry) {
        context_.screens->show(screen::kCatalogue);
        context_.screens->unload(screen::kMenu);
    } else if (index == kIntroductionEntry) {
        openTeacherPage(context_, {QStringLiteral("introduction.wmf")});
    } else if (index == kAcknowledgmentsEntry) {
        openTeacherPage(context_, {QStringLiteral("acknowledgments.wmf"), true});
    } else if (index == kGuideEntry) {
        context_.screens->show(screen::kGuide);
    } else if (index == kClassRecordEntry) {
        openClassRecord(context_, [menu = QPointer(this)] {
            if (menu) menu->showPupil();
        });
    } else if (index == kPupilEntry) {
        openPupils(context_, classList_, [menu = QPointer(this)] {
            if (menu) menu->showPupil();
        });
    }
    playSound(context_, kClickSound);
}

void intro0::showPupil() {
    classList_ = readClassListFile(classListPath(context_.paths)).pupils;
    // A pupil taken off the class list plays on unrecorded.
    if (!classList_.contains(context_.shared.pupil)) context_.shared.pupil.clear();
    const QString& pupil = context_.shared.pupil;
    pupil_->setVisible(!classList_.isEmpty());
    label5_->setVisible(!classList_.isEmpty() && !pupil.isEmpty());
    pupil_->setCaption(pupil.isEmpty() ? QStringLiteral("Choose your name") : pupil);
    setShownFont(pupil_,
                 fittedScreenFont(QStringLiteral("Tahoma"), 14.25, true, pupil_->caption(), kPupil.width));
    pupil_->setAccessibleName(pupil.isEmpty()
                                  ? QStringLiteral("Choose your name")
                                  : QStringLiteral("Playing now: %1. Choose another name").arg(pupil));
}

void intro0::Timer1_Timer() {
    readRegister(registerPath(context_.paths), context_.shared);
}

}  // namespace bt
