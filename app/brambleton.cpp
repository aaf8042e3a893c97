#include "brambleton.h"

#include <QScreen>

#include "grey.h"
#include "guide.h"
#include "intro0.h"
#include "logging.h"
#include "screens.h"
#include "titlefrm.h"
#include "topic_page.h"
#include "wizard.h"
#include "worksheets.h"

namespace bt {

// The screens that are shown by name: those that need nothing handed to them. The others are built by
// their openers from what they are handed. The topics' pages are defined once the topics are read.
void defineScreens(Screens& screens, const std::function<const TopicCatalogue&()>& topics) {
    screens.define(screen::kMenu, [topics](Context& c, QWidget* p) { return new intro0(c, topics(), p); });
    screens.define(screen::kWizard, [](Context& c, QWidget* p) { return new wizard(c, p); });
    screens.define(screen::kCatalogue, [](Context& c, QWidget* p) { return new worksheets(c, p); });
    screens.define(screen::kGuide, [](Context& c, QWidget* p) { return new guide(c, p); });
}

Brambleton::Brambleton(ContentPaths paths, Sound& sound, Speech& speech, Dialogs& dialogs,
                       PrinterFactory printer, std::function<void()> endProgram)
    : grey_(std::make_unique<Grey>()) {
    context_.printer = std::move(printer);
    context_.paths = std::move(paths);
    // The title screen's pictures need their words before the topics are read (which log a problem with
    // the words' file).
    context_.paths.setPictureWords(loadPictureWords(context_.paths, nullptr));
    context_.sound = &sound;
    context_.speech = &speech;
    context_.dialogs = &dialogs;
    context_.endProgram = std::move(endProgram);
    screens_ = std::make_unique<Screens>(context_, *grey_);
    context_.screens = screens_.get();
    defineScreens(*screens_, [this]() -> const TopicCatalogue& { return topics(); });
}

const TopicCatalogue& Brambleton::topics() {
    if (topics_) return *topics_;
    topics_ = std::make_unique<TopicCatalogue>(loadTopics(context_.paths));
    for (const QString& problem : topics_->problems) qCWarning(lcBrambleton).noquote() << problem;
    context_.paths.setPictureWords(topics_->pictureWords);
    for (const Topic& topic : topics_->topics) {
        context_.topicQuizzes.append({topic.worksheet, topic.title});
        screens_->define(topic.page(),
                         [&topic](Context& c, QWidget* p) { return new TopicPage(c, topic, p); });
    }
    return *topics_;
}

Brambleton::~Brambleton() {
    context_.screens = nullptr;
    screens_.reset();
    grey_.reset();
}

void Brambleton::prepareMenu() {
    if (screens_->isLoaded(screen::kTitle)) screens_->prepareAhead(screen::kMenu);
}

void Brambleton::start(bool fullScreen) {
    if (fullScreen) {
        // Without a window manager to make it so, full screen is the whole display.
        if (const QScreen* display = grey_->screen()) grey_->setGeometry(display->geometry());
        grey_->showFullScreen();
    } else {
        grey_->show();
    }
    openTitle(context_, false);
}

}  // namespace bt
