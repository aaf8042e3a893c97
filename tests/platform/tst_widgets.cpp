#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <atomic>

#include "colours.h"
#include "fonts.h"
#include "kept_images.h"
#include "label_button.h"
#include "large_indicators.h"
#include "picture_box.h"
#include "pictures.h"
#include "qt_services.h"
#include "test_files.h"
#include "twips.h"

using namespace bt;
using namespace Qt::StringLiterals;

class TestWidgets : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // What a file holds decides, not its name; a damaged file shows nothing where a picture was before. On a
    // large screen a picture comes from its high-resolution copy where there is one, made ahead or not.
    void pictures_data() {
        QTest::addColumn<QByteArray>("bytes");  // of "picture.jpg"; empty: a 2 x 2 red BMP
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("withCopy");  // a 6 x 6 blue PNG in "hd"
        QTest::addColumn<QColor>("shown");   // invalid: nothing
        QTest::newRow("content decides, not the name") << QByteArray() << 1.0 << true << QColor(Qt::red);
        QTest::newRow("damaged") << "\xff\xd8\xff\xe0 not really a jpeg"_ba << 3.0 << false << QColor();
        QTest::newRow("larger, from the copy") << QByteArray() << 3.0 << true << QColor(Qt::blue);
        QTest::newRow("larger, no copy: scaled") << QByteArray() << 3.0 << false << QColor(Qt::red);
        QTest::newRow("larger, from the copy, made ahead") << QByteArray() << 3.0 << true << QColor(Qt::blue);
    }
    void pictures() {
        QFETCH(QByteArray, bytes);
        QFETCH(double, scale);
        QFETCH(bool, withCopy);
        QFETCH(QColor, shown);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"picture.jpg"_s);
        QImage red(2, 2, QImage::Format_RGB32), copy(6, 6, QImage::Format_RGB32);
        red.fill(Qt::red);
        copy.fill(Qt::blue);
        QVERIFY(bytes.isEmpty() ? red.save(file, "BMP") : bt::test::writeFile(file, bytes));
        QVERIFY(!withCopy ||
                (QDir(dir.path()).mkdir(u"hd"_s) && copy.save(dir.filePath(u"hd/picture.png"_s))));
        setDisplayScale(scale);
        const ContentPaths paths(dir.path(), QString());
        if (QByteArray(QTest::currentDataTag()).endsWith("made ahead")) {
            // Made ahead and kept: shown from the cache even once the copy has gone.
            preparePictures(paths, {u"picture.jpg"_s});
            QThreadPool::globalInstance()->waitForDone();
            QVERIFY(QFile::remove(dir.filePath(u"hd/picture.png"_s)));
        }
        PictureBox box(u"Picture1"_s, nullptr);
        box.setImage(copy.scaled(60, 60));  // the picture shown before
        box.setPicture(paths, u"picture.jpg"_s);
        box.resize(box.shownSize());
        const QImage drawn = box.grab().toImage();
        setDisplayScale(1);
        QCOMPARE(box.hasPicture(), shown.isValid());
        QCOMPARE(drawn.size(), shown.isValid() ? QSize(2, 2) * scale : QSize(0, 0));
        if (shown.isValid()) QCOMPARE(drawn.pixelColor(drawn.width() - 1, drawn.height() - 1), shown);
    }

    // The packaged bold Tahoma is barely heavier than the regular face; drawn, bold must carry clearly more
    // ink.
    void boldReadsAsBold() {
        registerFonts();
        useShownStyle();
        const auto ink = [](bool bold) {
            QLabel label(u"Next Question"_s);
            label.setFont(screenFont(u"Tahoma"_s, 36, bold));
            label.setStyleSheet(u"background: white; color: black"_s);
            const QImage image = label.grab().toImage();
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
            return dark;
        };
        QVERIFY2(ink(true) > ink(false) * 1.4, qPrintable(u"%1 / %2"_s.arg(ink(true)).arg(ink(false))));
    }

    // A fitted picture larger than its box shows whole, smaller and centred: left half red, right half blue.
    void fittedPicture() {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < 20; ++y)
            for (int x = 20; x < 40; ++x) picture.setPixelColor(x, y, Qt::blue);
        PictureBox box(u"Picture1"_s, nullptr);
        box.setBackColour(Qt::white);
        box.setFitted(true);
        box.setImage(picture);
        box.resize(10, 10);
        const QImage drawn = box.grab().toImage();
        QCOMPARE(drawn.pixelColor(1, 5), QColor(Qt::red));
        QCOMPARE(drawn.pixelColor(8, 5), QColor(Qt::blue));
        QCOMPARE(drawn.pixelColor(5, 1), QColor(Qt::white));
    }

    // An image a worker is still making is waited for, not made again.
    void keptImagesWaitForWorkers() {
        KeptImages kept(1024);
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        std::atomic<int> made = 0;
        kept.prepare(u"a"_s, [&] {
            QThread::msleep(50);
            ++made;
            return red;
        });
        const QImage got = kept.get(u"a"_s, [] { return QImage(); });
        QCOMPARE(got.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(made.load(), 1);
        kept.prepare(u"a"_s, [&] { return ++made, red; });  // kept: not made again
        QThreadPool::globalInstance()->waitForDone();
        QCOMPARE(made.load(), 1);
    }

    // Text too large for the toolkit's glyph cache is put together from glyph images: it lands where
    // drawText puts it, for every alignment, wrapped and broken lines too.
    void largeTextLaidOutAsDrawText_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("text");
        QTest::newRow("left, top") << int(Qt::AlignLeft | Qt::AlignTop) << u"Exit"_s;
        QTest::newRow("centred") << int(Qt::AlignCenter) << u"Next Page"_s;
        QTest::newRow("right, bottom") << int(Qt::AlignRight | Qt::AlignBottom) << u"Pollen"_s;
        QTest::newRow("wrapped, centred")
            << int(Qt::AlignCenter | Qt::TextWordWrap) << u"Which part of a plant takes in water?"_s;
        QTest::newRow("broken line") << int(Qt::AlignLeft | Qt::AlignVCenter) << u"Key\nFacts"_s;
    }
    void largeTextLaidOutAsDrawText() {
        QFETCH(int, flags);
        QFETCH(QString, text);
        QFont font(u"Tahoma"_s);
        font.setPixelSize(90);
        const QRect rect(20, 10, 760, 380);
        const auto ink = [&](bool kept) {
            QImage image(800, 400, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            p.setFont(font);
            p.setPen(Qt::black);
            kept ? drawScreenText(p, rect, flags, text) : p.drawText(rect, flags, text);
            p.end();
            QRect box;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
            return box;
        };
        const QRect kept = ink(true), drawn = ink(false);
        QVERIFY(!drawn.isEmpty());
        const QMargins off(kept.left() - drawn.left(), kept.top() - drawn.top(), kept.right() - drawn.right(),
                           kept.bottom() - drawn.bottom());
        if (std::max({std::abs(off.left()), std::abs(off.top()), std::abs(off.right()),
                      std::abs(off.bottom())}) > 1)
            QCOMPARE(kept, drawn);  // more than a pixel out: shown as the two boxes
    }

    // A button is drawn lit (a black box) at first display and unlit on the screen's colour. Text too large
    // for the toolkit's glyph cache is drawn once and kept: a change of colour still shows.
    void labelButtonDrawn() {
        PictureBox screen(u"Picture1"_s, nullptr);
        screen.setBackColour(colours::kScreen);
        auto* label = new LabelButton(u"Label3"_s, 0, u"Go"_s, &screen);
        QCOMPARE(screen.grab().toImage().pixelColor(3, 3), QColor(Qt::black));
        label->setLit(false);
        QCOMPARE(screen.grab().toImage().pixelColor(3, 3), colours::kScreen);
        label->setFont(screenFont(u"Tahoma"_s, 63, true));
        label->resize(200, 120);
        for (bool active : {true, false, true}) {
            label->setActive(active);
            const QImage image = label->grab().toImage();
            QSet<QRgb> seen;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) seen << image.pixel(x, y);
            QCOMPARE(seen.contains(QColor(colours::kYellow).rgb()), active);
            QCOMPARE(seen.contains(QColor(colours::kInactive).rgb()), !active);
        }
    }

    // OK and Cancel for a confirmation, Yes and No for a question; Enter alone answers a question No.
    void confirmAndAsk() {
        using Press = QMessageBox::StandardButton;
        for (const auto& [press, yes] :
             {std::pair(Press::Ok, true), std::pair(Press::Cancel, false), std::pair(Press::Yes, true),
              std::pair(Press::No, false), std::pair(Press::NoButton, false)}) {
            QString shown;
            QTimer::singleShot(0, this, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                shown = box->windowTitle() + u": "_s + box->text();
                if (press == Press::NoButton)
                    QTest::keyClick(box, Qt::Key_Return);
                else
                    box->button(press)->click();  // no such button: a crash, not a hang
            });
            const bool question = press != Press::Ok && press != Press::Cancel;
            QCOMPARE(question ? QtDialogs().ask(u"Delete it?"_s) : QtDialogs().confirm(u"Delete it?"_s), yes);
            QCOMPARE(shown, u"Brambleton: Delete it?"_s);
        }
    }

    void fonts_data() {
        QCOMPARE(registerFonts(), 3);  // Tahoma, its bold and MS Sans Serif
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("MS Sans Serif") << u"MS Sans Serif"_s << u"MS Sans Serif"_s;
        QTest::newRow("Times New Roman, by its metric twin") << u"Times New Roman"_s << u"Liberation Serif"_s;
    }
    void fonts() {
        QFETCH(QString, family);
        QFETCH(QString, resolved);
        const QFont font = screenFont(family, 14.25, true);
        QCOMPARE(QFontInfo(font).family(), resolved);
        // Three times larger on screen, the text is about three times as wide (never wider: it must fit).
        setDisplayScale(3);
        const QFont large = shownFont(font);
        setDisplayScale(1);
        const double grown = QFontMetricsF(large).horizontalAdvance(u"Next Question"_s) /
                             QFontMetricsF(font).horizontalAdvance(u"Next Question"_s);
        QVERIFY2(grown > 2.7 && grown < 3.03, qPrintable(QString::number(grown)));
    }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
