/*
 * Shows a ten-page teachers' guide, stepped through with Previous and Next. Each row of
 * kGuidePages lists only what turning to that page changes: the heading, two page views, a picture
 * drawn over the whole screen, and one button made active or inactive. What a page shows can
 * therefore depend on the pages before it. showPage() applies the row for page_, readies the next
 * page's files on the workers, and after a pause rehearses a whole copy of the guide at that page.
 * image2_ stays hidden and is what Print prints.
 */
#include "guide.h"

#include <QPainter>
#include <QTimer>

#include "colours.h"
#include "context.h"
#include "fonts.h"
#include "numtext.h"
#include "pictures.h"
#include "teacher.h"

namespace bt {

namespace {

constexpr TwipsBox kLabel2{0, 120, 11775, 615};
constexpr TwipsBox kImage1{120, 0, 10440, 7920};
constexpr TwipsBox kPrint{10680, 120, 1125, 495};
constexpr TwipsBox kExit{10680, 7920, 1125, 495};
constexpr TwipsBox kNext{6720, 7920, 2685, 495};
constexpr TwipsBox kPrevious{1320, 7920, 2685, 495};
constexpr TwipsBox kLabel1{4200, 7920, 2295, 495};
static_assert(onScreen(kLabel2) && onScreen(kImage1) && onScreen(kPrint) && onScreen(kExit) &&
              onScreen(kNext) && onScreen(kPrevious) && onScreen(kLabel1));

constexpr int kPrintIndex = 0;
constexpr int kExitIndex = 1;
constexpr int kNextIndex = 2;
constexpr int kPreviousIndex = 3;

// What showing a page changes. A null text leaves a picture as it is; an empty one clears it.
struct GuidePage {
    const char* heading;
    // The picture for the visible page view, image1_.
    const char* image1;
    // The picture for the hidden view, image2_, the one Print prints.
    const char* image2;
    // A picture drawn over the whole screen by paintEvent().
    const char* windowPicture;
    int enable;   // button index made active, or -1
    int disable;  // button index made inactive, or -1
};

// Page 1 deactivates Previous and page 2 reactivates it. Page 3 removes the screen picture and
// activates Print; page 4 clears both views and deactivates Print. Page 9 reactivates Next and
// page 10 deactivates it. Pages 5 to 10 change only the heading and the screen picture.
constexpr GuidePage kGuidePages[guide::kPages] = {
    {"", "wmf\\guide1.wmf", "wmf2\\guide1.wmf", nullptr, -1, kPreviousIndex},
    {"", "wmf\\guide2.wmf", "wmf2\\guide2.wmf", nullptr, kPreviousIndex, -1},
    {"", "wmf\\guide3.wmf", "wmf2\\guide3.wmf", "", kPrintIndex, -1},
    {"Nutrition for Plants", "", "", "Images\\nutrition.jpg", -1, kPrintIndex},
    {"Growth of Plants", nullptr, nullptr, "Images\\growth.jpg", -1, -1},
    {"Reproduction of Plants", nullptr, nullptr, "Images\\reproduction.jpg", -1, -1},
    {"Plant Survival", nullptr, nullptr, "Images\\survival.jpg", -1, -1},
    {"Healthy Plants", nullptr, nullptr, "Images\\healthy.jpg", -1, -1},
    {"Habitats", nullptr, nullptr, "Images\\habitats.jpg", kNextIndex, -1},
    {"Animals in your Locality", nullptr, nullptr, "Images\\locality.jpg", -1, kNextIndex},
};

}  // namespace

guide::guide(Context& context, QWidget* parent) : Screen(screen::kGuide.text(), parent), context_(context) {
    setAccessibleName(QStringLiteral("Teachers' Guide"));
    image1_ = new PageView(QStringLiteral("Image1"), kImage1, this);
    // Kept hidden; it holds the page that Print prints.
    image2_ = new PageView(QStringLiteral("Image2"), kUnboundedRoom, this);
    image2_->hide();
    label2_ = addCaption(this, QStringLiteral("Label2"), QString(), kLabel2,
                         screenFont(QStringLiteral("Tahoma"), 14.25), colours::kYellow);

    // The buttons unlight when the pointer crosses the background, and nothing lights them again.
    setHoverRules(false, true);
    label3_[kPrintIndex] = addButton(QStringLiteral("Label3"), kPrintIndex, QStringLiteral("Print"), kPrint);
    label3_[kExitIndex] = addExitButton(QStringLiteral("Label3"), kExitIndex, kExit);
    label3_[kNextIndex] = addButton(QStringLiteral("Label3"), kNextIndex, QStringLiteral("Next Page"), kNext);
    label3_[kPreviousIndex] =
        addButton(QStringLiteral("Label3"), kPreviousIndex, QStringLiteral("Previous Page"), kPrevious);
    // Previous starts inactive and the other three start active.
    label3_[kPreviousIndex]->setActive(false);
    for (LabelButton* b : label3_) connect(b, &LabelButton::clicked, this, &guide::Label3_Click);

    label1_ = addCaption(this, QStringLiteral("Label1"), QStringLiteral("Page 1 of 10"), kLabel1,
                         screenFont(QStringLiteral("Tahoma"), 15.75, true), Qt::black, Qt::AlignCenter);
    label1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    setShownLineWidth(label1_, 1);
    setBackground(label1_, Qt::white);
}

void guide::load() {
    setupform(this);
    showPage();
}

// The screen picture is painted over the screen's own drawing, from the top-left at its shown
// size.
void guide::paintEvent(QPaintEvent* event) {
    Screen::paintEvent(event);
    if (windowPicture_.isNull()) return;
    QPainter p(this);
    windowPicture_.draw(p, QRect(QPoint(0, 0), windowPicture_.shownSize()), devicePixelRatioF());
}

void guide::showPage() {
    const int page = page_;
    // A page outside 1 to 10 changes nothing but the page caption.
    if (page >= 1 && page <= kPages) {
        const GuidePage& row = kGuidePages[page - 1];
        label2_->setText(QString::fromLatin1(row.heading));
        if (row.image1) image1_->setPage(context_.paths, QString::fromLatin1(row.image1));
        if (row.image2) image2_->setPage(context_.paths, QString::fromLatin1(row.image2));
        if (row.windowPicture) {
            const QString file = QString::fromLatin1(row.windowPicture);
            windowPicture_.load(context_.paths, file);
            // A picture that covers the whole screen is drawn without filling the background beneath it.
            const QSize shown = windowPicture_.shownSize();
            // Opaque painting is on only while the picture is at least as wide and as tall as the
            // screen.
            setAttribute(Qt::WA_OpaquePaintEvent,
                         !windowPicture_.isNull() && shown.width() >= width() && shown.height() >= height());
            update();
        }
        if (row.enable >= 0) label3_[row.enable]->setActive(true);
        if (row.disable >= 0) label3_[row.disable]->setActive(false);
    }
    label1_->setText(QStringLiteral("Page") + numText(page) + QStringLiteral(" of 10"));
    // The next page is made ready while this one is read: its page or picture at once, on the workers,
    // then the page rehearsed whole.
    if (page >= 1 && page < kPages && !rehearsal_) {
        // kGuidePages[page] is the row of page + 1, since page 1 is at index 0. A null or empty
        // name has nothing to load.
        const GuidePage& next = kGuidePages[page];
        if (next.image1 && *next.image1) preparePages(context_.paths, {QString::fromLatin1(next.image1)});
        if (next.windowPicture && *next.windowPicture)
            preparePictures(context_.paths, {QString::fromLatin1(next.windowPicture)});
        QTimer::singleShot(kPrepareAfterMs, this, [this, page] {
            // If the teacher has turned the page before the timer fires, the rehearsal is dropped.
            if (page_ != page) return;
            context_.screens->rehearse([page](Context& quiet, QWidget* parent) {
                auto* next = new guide(quiet, parent);
                next->page_ = page + 1;
                next->rehearsal_ = true;
                return next;
            });
        });
    }
}

void guide::Label3_Click(int index) {
    // Previous and Next move page_ by one with no bound here; the table deactivates Previous on
    // page 1 and Next on page 10.
    switch (index) {
        case kPrintIndex:
            printPage(context_, *image2_);
            break;
        case kExitIndex:
            context_.screens->unload(screen::kGuide);
            break;
        case kNextIndex:
            page_ += 1;
            showPage();
            break;
        case kPreviousIndex:
            page_ -= 1;
            showPage();
            break;
    }
}

}  // namespace bt
