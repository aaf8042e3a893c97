/*
 * Shows the register's worksheet names as a catalogue, 24 to a page in two columns of twelve, with
 * paging links, an exit button and two ticks that choose what clicking a name does. A click opens
 * the worksheet as a quiz, opens it in the wizard for editing, or, after a confirmation, deletes
 * it from the register. load re-reads the register and starts at the first page. page_ holds the
 * page shown: the paging links move it, and a deletion can step it back. workpage redraws names,
 * links and caption from page_.
 */
#include "worksheets.h"

#include "colours.h"
#include "context.h"
#include "fonts.h"
#include "quiz_opener.h"
#include "wizard.h"
#include "worksheet_check.h"
#include "worksheet_files.h"

namespace bt {

namespace {

// Positions and sizes in twips, checked at compile time to lie on the screen.
constexpr TwipsBox kLabel1{0, 0, 12000, 600};
constexpr TwipsBox kCheck1{120, 120, 2400, 300};
constexpr TwipsBox kCheck2{9240, 120, 2640, 300};
// Slots 1 to 12 fill the left column and 13 to 24 the right, 600 twips apart: slot 13 sits at
// 6120, 720 and slot 24 at 6120, 7320.
constexpr TwipsBox slotBox(int i) {
    return {i <= 12 ? 120 : 6120, 720 + 600 * ((i - 1) % 12), 5715, 375};
}
constexpr TwipsBox kLabel4{120, 7920, 2280, 495};
constexpr TwipsBox kPrevious{2640, 7920, 3165, 495};
constexpr TwipsBox kNext{6000, 7920, 3165, 495};
constexpr TwipsBox kExit{10560, 7920, 1245, 495};
// Only the corner slots 1, 12, 13 and 24 are checked; every other slot lies between them.
static_assert(onScreen(kLabel1) && onScreen(kCheck1) && onScreen(kCheck2) && onScreen(slotBox(1)) &&
              onScreen(slotBox(12)) && onScreen(slotBox(13)) && onScreen(slotBox(24)) && onScreen(kLabel4) &&
              onScreen(kPrevious) && onScreen(kNext) && onScreen(kExit));

const QColor kRed(255, 0, 0);

QCheckBox* tick(QWidget* parent, const QString& name, const QString& text, const TwipsBox& box,
                const QColor& colour) {
    auto* check =
        makeControl<QCheckBox>(parent, name, box, screenFont(QStringLiteral("Tahoma"), 12, true), colour);
    check->setText(text);
    return check;
}

}  // namespace

worksheets::worksheets(Context& context, QWidget* parent)
    : Screen(screen::kCatalogue.text(), parent), context_(context) {
    setAccessibleName(QStringLiteral("Worksheets Catalogue"));
    addCaption(this, QStringLiteral("Label1"), QStringLiteral("Worksheets Catalogue"), kLabel1,
               screenFont(QStringLiteral("Tahoma"), 24, true), colours::kYellow);
    check1_ =
        tick(this, QStringLiteral("Check1"), QStringLiteral("Edit Worksheet"), kCheck1, colours::kYellow);
    check2_ = tick(this, QStringLiteral("Check2"), QStringLiteral("Delete Worksheet"), kCheck2, kRed);
    // The two ticks exclude each other; unticking one leaves the other as it is.
    connect(check1_, &QCheckBox::clicked, this, [this](bool on) {
        if (on) check2_->setChecked(false);
    });
    connect(check2_, &QCheckBox::clicked, this, [this](bool on) {
        if (on) check1_->setChecked(false);
    });

    // Index 0 of label2_ is the exit button and 1 to kSlots are the name slots, all handled by
    // Label2_Click through their index; the slots start hidden until showNames fills them.
    label2_[0] = addExitButton(QStringLiteral("Label2"), 0, kExit);
    for (int i = 1; i <= kSlots; ++i) {
        label2_[i] = addButton(QStringLiteral("Label2"), i, QString(), slotBox(i), 12);
        label2_[i]->hide();
    }
    for (LabelButton* b : label2_) connect(b, &LabelButton::clicked, this, &worksheets::Label2_Click);

    label4_ = addCaption(this, QStringLiteral("Label4"), QStringLiteral("Page 1"), kLabel4,
                         screenFont(QStringLiteral("Tahoma"), 15.75, true), colours::kYellow,
                         Qt::AlignLeft | Qt::AlignVCenter);
    // The paging links keep their background: the pointer neither lights nor unlights them.
    const std::array<TwipsBox, 2> links{kPrevious, kNext};
    const std::array<QString, 2> captions{QStringLiteral("<< Previous Page"), QStringLiteral("Next Page >>")};
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the previous link and 1 the next link, as Label3_Click reads them; both start
        // hidden.
        auto* link = new LabelButton(QStringLiteral("Label3"), i, captions[i], this);
        setupControl(link, QStringLiteral("Label3"), links[i],
                     screenFont(QStringLiteral("Tahoma"), 15.75, true), QColor(), i);
        link->hide();
        connect(link, &LabelButton::clicked, this, &worksheets::Label3_Click);
        label3_[i] = link;
    }
}

void worksheets::load() {
    setupform(this);
    // The register is read again on each load, so the catalogue shows what the register file holds
    // now.
    readRegister(registerPath(context_.paths), context_.shared);
    setBackground(check1_, colours::kScreen);
    setBackground(check2_, colours::kScreen);
    page_ = 0;
    const CatalogPage page = catalogPage(context_.shared, 0);
    showNames(page.names);
    label3_[1]->setVisible(page.next);
}

void worksheets::showNames(const QStringList& names) {
    for (int i = 1; i <= kSlots; ++i) {
        // Slots past the last name are emptied and hidden, so a short page shows no stale names.
        label2_[i]->setCaption(i <= names.size() ? names[i - 1] : QString());
        label2_[i]->setVisible(i <= names.size());
    }
}

void worksheets::workpage() {
    const CatalogPage page = catalogPage(context_.shared, page_);
    showNames(page.names);
    label3_[0]->setVisible(page.previous);
    label3_[1]->setVisible(page.next);
    label4_->setText(page.caption);
}

void worksheets::Label3_Click(int index) {
    // The page is clamped to 0 to kLastPage: Previous on page 0 stays on page 0.
    page_ = qBound(0, page_ + (index == 0 ? -1 : 1), CatalogPage::kLastPage);
    workpage();
    // Here the click sounds after the page is redrawn.
    playSound(context_, kClickSound);
}

void worksheets::Label2_Click(int index) {
    // On this screen the click sounds before the action.
    playSound(context_, kClickSound);
    // Index 0 is the exit: the menu is shown before the catalogue is unloaded, and the method
    // returns at once, using nothing of this screen after.
    if (index == 0) {
        context_.screens->show(screen::kMenu);
        context_.screens->unload(screen::kCatalogue);
        return;
    }
    // A false from openName (an unreadable worksheet file or a failed deletion) shows kCorrupted.
    if (!openName(label2_[index]->caption())) context_.dialogs->message(kCorrupted);
}

bool worksheets::openName(const QString& name) {
    const std::optional<Worksheet> worksheet = readWorksheetFile(
        context_.paths.resolve(QStringLiteral("multiple/") + name + QStringLiteral(".txt")));
    if (!worksheet) return false;
    // The edit tick is tested first; with neither tick the worksheet opens as a quiz, and only the
    // delete tick reaches the confirmation below.
    if (check1_->isChecked()) {
        openWizard(context_, *worksheet);
        return true;
    }
    if (!check2_->isChecked()) {
        openQuiz(context_, *worksheet, QStringLiteral("images\\swan1.jpg"));
        return true;
    }

    // Declining returns true, so nothing is deleted and no error message shows.
    if (!context_.dialogs->confirm(QStringLiteral("Are you sure that you want to delete the worksheet ") +
                                   name + QLatin1Char('?')))
        return true;
    if (!delworksheet(registerPath(context_.paths), name, context_.shared)) return false;
    // A page left empty gives way to the last page that has names; the links follow what is left.
    while (page_ > 0 && catalogPage(context_.shared, page_).names.isEmpty()) --page_;
    workpage();
    return true;
}

}  // namespace bt
