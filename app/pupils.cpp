/*
 * Shows the class list as name buttons, 36 to a page in rows of four, with Previous and Next
 * buttons, a page caption and Exit. load() opens on the page that holds the current pupil, and
 * showPage() recaptions the fixed set of buttons for that page. Pressing a name stores it in the
 * shared values, unloads the screen and then runs the chosen callback. The page buttons and Exit
 * share one handler, which tells them apart by index.
 */
#include "pupils.h"

#include "colours.h"
#include "context.h"
#include "fonts.h"

namespace bt {

namespace {

constexpr TwipsBox kLabel1{0, 120, 12000, 900};
constexpr TwipsBox kPrevious{240, 7920, 2655, 495};
constexpr TwipsBox kNext{3120, 7920, 2655, 495};
constexpr TwipsBox kLabel4{6000, 7980, 2400, 435};
constexpr TwipsBox kExit{10560, 7920, 1245, 495};
constexpr int kColumns = 4;
constexpr int kRows = pupils::kPerPage / kColumns;

// Name i of a page (from 0), by rows of four.
constexpr TwipsBox nameBox(int i) {
    // Columns are 2940 twips apart and rows 690 apart. For example, name 5 is in column 1, row 1,
    // at left 3180 and top 1890.
    return {240 + (i % kColumns) * 2940, 1200 + (i / kColumns) * 690, 2700, 540};
}
// Checked at compile time. The last row starts at 1200 + 8 × 690 = 6720 and ends at 7260, above
// the page buttons at 7920.
static_assert(onScreen(kLabel1) && onScreen(kPrevious) && onScreen(kNext) && onScreen(kLabel4) &&
              onScreen(kExit) && onScreen(nameBox(0)) && onScreen(nameBox(pupils::kPerPage - 1)) &&
              nameBox(pupils::kPerPage - 1).top + 540 < kPrevious.top);

// These indexes go to addButton and come back to Label3_Click. Previous and Next also index
// pageButtons_.
constexpr int kPreviousButton = 0;
constexpr int kNextButton = 1;
constexpr int kExitButton = 2;
constexpr double kNamePoints = 15.75;

}  // namespace

pupils::pupils(Context& context, QStringList names, std::function<void()> chosen, QWidget* parent)
    : Screen(screen::kPupils.text(), parent),
      context_(context),
      names_(std::move(names)),
      chosen_(std::move(chosen)) {
    setAccessibleName(QStringLiteral("Choose your name"));
    setWindowTitle(QStringLiteral("Choose your name"));
    addCaption(this, QStringLiteral("Label1"), QStringLiteral("Choose your name"), kLabel1,
               screenFont(QStringLiteral("Tahoma"), 32.25, true), colours::kYellow);
    // All the name buttons are made once here; showPage only changes their captions, fonts and
    // visibility.
    for (int i = 0; i < kPerPage; ++i) {
        label2_[i] = addButton(QStringLiteral("Label2"), i, QString(), nameBox(i), kNamePoints);
        connect(label2_[i], &LabelButton::clicked, this, &pupils::Label2_Click);
    }
    pageButtons_[kPreviousButton] =
        addButton(QStringLiteral("Label3"), kPreviousButton, QStringLiteral("Previous Page"), kPrevious);
    pageButtons_[kNextButton] =
        addButton(QStringLiteral("Label3"), kNextButton, QStringLiteral("Next Page"), kNext);
    // Exit reaches the same handler, and its index 2 tells it apart.
    for (LabelButton* b : pageButtons_) connect(b, &LabelButton::clicked, this, &pupils::Label3_Click);
    connect(addExitButton(QStringLiteral("Label3"), kExitButton, kExit), &LabelButton::clicked, this,
            &pupils::Label3_Click);
    label4_ = addCaption(this, QStringLiteral("Label4"), QString(), kLabel4,
                         screenFont(QStringLiteral("Tahoma"), 14.25, true), colours::kYellow);
}

void pupils::load() {
    setupform(this);
    // The page that holds the name chosen last, so that a pupil who comes back finds it at once.
    const qsizetype at = names_.indexOf(context_.shared.pupil);
    // indexOf gives -1 when the pupil is not in the list, so the chooser opens on page 0. A pupil
    // at index 40 opens page 40 / 36 = 1.
    showPage(at < 0 ? 0 : int(at / kPerPage));
}

void pupils::showPage(int page) {
    page_ = page;
    // This rounds up: 37 names make 2 pages. An empty list still counts as 1 page.
    const int pages = std::max(1, int((names_.size() + kPerPage - 1) / kPerPage));
    for (int i = 0; i < kPerPage; ++i) {
        const qsizetype n = qsizetype(page) * kPerPage + i;
        LabelButton* b = label2_[i];
        // Buttons past the last name are hidden, so a last page of 1 name shows a single button.
        b->setVisible(n < names_.size());
        if (n >= names_.size()) continue;
        b->setCaption(names_[n]);
        // The font starts at kNamePoints and is made smaller only when the name would not fit the
        // box's width.
        setShownFont(
            b, fittedScreenFont(QStringLiteral("Tahoma"), kNamePoints, true, names_[n], nameBox(i).width));
        // The name chosen now is the one shown navy.
        b->setBackColour(names_[n] == context_.shared.pupil ? colours::kNavy : QColor(Qt::black));
    }
    pageButtons_[kPreviousButton]->setVisible(page > 0);
    // On page 1 of 2, page + 1 is not below 2, so Next is hidden.
    pageButtons_[kNextButton]->setVisible(page + 1 < pages);
    label4_->setVisible(pages > 1);
    label4_->setText(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages));
}

void pupils::Label2_Click(int index) {
    const qsizetype n = qsizetype(page_) * kPerPage + index;
    // Hidden buttons can still send clicks, and an index past the list is ignored.
    if (n >= names_.size()) return;
    playSound(context_, kClickSound);
    context_.shared.pupil = names_[n];
    const std::function<void()> chosen = chosen_;  // the screen goes before the menu hears of it
    context_.screens->unload(screen::kPupils);
    // Rehearsals pass no callback, so the callback is skipped when it is empty.
    if (chosen) chosen();
}

void pupils::Label3_Click(int index) {
    playSound(context_, kClickSound);
    if (index == kExitButton)
        context_.screens->unload(screen::kPupils);
    else
        showPage(page_ + (index == kNextButton ? 1 : -1));
}

void openPupils(Context& context, const QStringList& names, const std::function<void()>& chosen) {
    // The lambda holds its arguments by reference, so the registry must call it before this
    // returns. The constructor copies names.
    context.screens->open(screen::kPupils,
                          [&](QWidget* parent) { return new pupils(context, names, chosen, parent); });
}

void rehearsePupils(Context& context, const QStringList& names) {
    // The registry supplies its own quiet context. No callback is given, so no choice reaches the
    // menu.
    context.screens->rehearse(
        [&](Context& quiet, QWidget* parent) { return new pupils(quiet, names, {}, parent); });
}

}  // namespace bt
