#include "topic_page.h"

#include <QTimer>

#include "board_screen.h"
#include "colours.h"
#include "context.h"
#include "fonts.h"
#include "page_view.h"
#include "picture_box.h"
#include "pictures.h"
#include "quiz_opener.h"
#include "teacher_opener.h"

namespace bt {

namespace {

constexpr TwipsBox kLabel1{120, 120, 6240, 705};
constexpr int kPictureTop = 1080;
constexpr TwipsBox kQuizButton{120, 7920, 3195, 495};
constexpr TwipsBox kExitButton{10560, 7920, 1245, 495};
constexpr TwipsBox kKeyFactsButton{6360, 120, 2160, 495};
constexpr TwipsBox kNotesButton{8640, 120, 3120, 495};
// The bottom row beside "Multiple Choice": one or two activities take the places of "Labelling Activity"
// and "Ordering Activity"; with three, the row is shared out between four buttons.
constexpr std::array<TwipsBox, 2> kTwoActivities{{{3600, 7920, 3195, 495}, {7080, 7920, 3195, 495}}};
constexpr std::array<TwipsBox, 4> kThreeActivities{
    {{120, 7920, 2460, 495}, {2700, 7920, 2460, 495}, {5280, 7920, 2460, 495}, {7860, 7920, 2460, 495}}};
constexpr std::array<int, 3> kActivityIndices{1, 3, 6};
static_assert(onScreen(kLabel1) && onScreen(kQuizButton) && onScreen(kExitButton) &&
              onScreen(kKeyFactsButton) && onScreen(kNotesButton) && onScreen(kTwoActivities[1]) &&
              onScreen(kThreeActivities[3]));

enum Button { kQuiz, kExit = 2, kKeyFacts = 4, kNotes = 5 };

// The topic's activities in the order of their buttons: labelling boards first, then ordering boards.
QList<int> buttonOrder(const Topic& topic) {
    QList<int> order;
    for (const TopicActivity::Kind kind : {TopicActivity::Kind::Labelling, TopicActivity::Kind::Ordering})
        for (int i = 0; i < topic.activities.size(); ++i)
            if (topic.activities[i].kind == kind) order << i;
    return order;
}

}  // namespace

int TopicPage::buttonOf(const Topic& topic, int activity) {
    return kActivityIndices[buttonOrder(topic).indexOf(activity)];
}

TopicPage::TopicPage(Context& context, const Topic& topic, QWidget* parent)
    : Screen(topic.page().text(), parent), context_(context), topic_(topic) {
    setAccessibleName(topic.title);
    addCaption(this, QStringLiteral("Label1"), topic.title, kLabel1,
               screenFont(QStringLiteral("Times New Roman"), 27.75, true), colours::kYellow,
               Qt::AlignLeft | Qt::AlignTop);
    image1_ = new PictureBox(QStringLiteral("Image1"), this);
    struct Button {
        int index;
        QString caption;
        TwipsBox box;
    };
    const QList<int> order = buttonOrder(topic);
    const bool three = order.size() > 2;
    std::vector<Button> buttons{
        {kQuiz, QStringLiteral("Multiple Choice"), three ? kThreeActivities[0] : kQuizButton},
        {kExit, QStringLiteral("Exit"), kExitButton},
        {kKeyFacts, QStringLiteral("Key Facts"), kKeyFactsButton},
        {kNotes, QStringLiteral("Teacher's Notes"), kNotesButton}};
    for (int j = 0; j < order.size(); ++j) {
        activityOf_.insert(kActivityIndices[j], order[j]);
        buttons.push_back({kActivityIndices[j], topic.activities[order[j]].buttonCaption(),
                           three ? kThreeActivities[j + 1] : kTwoActivities[j]});
    }
    // Made in the order of their indices, so that Tab goes round them in that order.
    std::sort(buttons.begin(), buttons.end(),
              [](const Button& a, const Button& b) { return a.index < b.index; });
    for (const Button& b : buttons) {
        LabelButton* button = addButton(QStringLiteral("Label3"), b.index, b.caption, b.box);
        if (b.index == kExit) setExitButton(button);
        connect(button, &LabelButton::clicked, this, &TopicPage::Label3_Click);
    }
}

void TopicPage::load() {
    setupform(this);
    image1_->setPicture(context_.paths, topic_.picture);
    layOut();
    // While the pupil reads the page, its quiz's and boards' pictures and its teacher pages are made ready
    // for the next click.
    QTimer::singleShot(kPrepareAfterMs, this, [this] {
        preparePictures(context_.paths, topic_.pictures());
        preparePages(context_.paths,
                     {QStringLiteral("wmf\\") + topic_.keyFacts, QStringLiteral("wmf\\") + topic_.notes});
    });
    // Then its quiz and its boards are rehearsed, one at a time, so that a click between them waits little.
    QTimer::singleShot(2 * kPrepareAfterMs, this, [this] {
        rehearseQuizFile(context_, topic_.worksheet, topic_.quizPicture, topic_.key);
    });
    for (int i = 0; i < topic_.activities.size(); ++i)
        QTimer::singleShot((5 + i) * kPrepareAfterMs / 2, this, [this, i] {
            context_.screens->rehearse(
                [&](Context& quiet, QWidget* parent) { return board(quiet, i, parent); });
        });
}

void TopicPage::layOut() {
    // The picture takes its own size and is centred under the title.
    const QSize size = image1_->shownSize();
    image1_->setGeometry((shown(kScreenWidthTwips) - size.width()) / 2, shown(kPictureTop), size.width(),
                         size.height());
}

Screen* TopicPage::board(Context& context, int i, QWidget* parent) const {
    return new BoardScreen(context, topic_.activityScreen(i), topic_.activities[i].layout, topic_.title,
                           {.title = topic_.title, .activity = topic_.activityName(i), .topic = topic_.key},
                           parent);
}

void TopicPage::openActivity(int i) {
    context_.screens->open(topic_.activityScreen(i),
                           [&](QWidget* parent) { return board(context_, i, parent); });
}

void TopicPage::Label3_Click(int index) {
    switch (index) {
        case kQuiz:
            // The worksheet is read afresh on every click; a damaged one is reported and nothing opens.
            openQuizFile(context_, topic_.worksheet, topic_.quizPicture, topic_.key);
            break;
        case kExit:
            context_.screens->show(screen::kMenu);
            context_.screens->unload(topic_.page());
            break;
        case kKeyFacts:
            openTeacherPage(context_, {topic_.keyFacts});
            break;
        case kNotes:
            openTeacherPage(context_, {topic_.notes});
            break;
        default:
            if (activityOf_.contains(index)) openActivity(activityOf_.value(index));
    }
    playSound(context_, kClickSound);
}

}  // namespace bt
