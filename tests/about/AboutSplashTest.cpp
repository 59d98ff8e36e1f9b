/*
 * Builds the about box and the splash screen as real widgets, sends them keys and clicks and
 * compares flags, sizes and pixels. Controls are looked up by name with Find. Cases around exec()
 * queue their input with a timer first, since exec() returns only once the box has closed.
 * LateWindowManager sits as an event filter between the splash and the window system and delays
 * the first exposure, so that its case can tell a window merely shown from one painted on the
 * screen.
 */
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "FindControl.h"
#include "TestDataFolder.h"
#include "UrlCatcher.h"
#include "about/AboutPictures.h"
#include "about/Faunalog_About.h"
#include "about/Faunalog_Splash.h"
#include "widgets/LinkLabel.h"
#include "widgets/PictureBox.h"

namespace {

// A window manager that maps a new window only a while after it was shown, after placing
// it: until then the window is not on the screen, and what is painted there goes nowhere.
// It holds back the window's exposure, and its paintings, for a tenth of a second.
class LateWindowManager : public QObject {
  public:
    // The filter goes on both objects, as Expose events arrive at the QWindow and Paint events at
    // the widget. windowHandle() is null until winId() has made the native window. The widget is
    // held by reference and must outlive this object.
    explicit LateWindowManager(QWidget& widget) : Widget(widget) {
        widget.winId();  // makes its window, to be watched before it is shown
        widget.windowHandle()->installEventFilter(this);
        widget.installEventFilter(this);
    }

    int PaintingsOnScreen = 0;

  protected:
    // Returning true swallows the event, returning false passes it on. Paint events are swallowed
    // until Mapped is set and counted from then on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            PaintingsOnScreen += Mapped ? 1 : 0;
            return !Mapped;
        }
        // Once mapped, Expose events pass too, which lets the one posted below reach the window.
        if (event->type() != QEvent::Expose || Mapped) {
            return false;
        }
        // Only the first exposure starts the timer; later ones during the wait are swallowed
        // without starting another.
        if (!Mapping) {
            Mapping = true;
            QTimer::singleShot(100, this, [this] {
                // Set before the new event is delivered, because that event comes back through
                // this filter and would otherwise be swallowed as well.
                Mapped = true;
                QWindow* window = Widget.windowHandle();
                // The swallowed exposure is lost, so a new one over the whole window takes its
                // place. The event queue owns the event and deletes it.
                QCoreApplication::postEvent(window,
                                            new QExposeEvent(QRect(QPoint(), window->size())));
            });
        }
        return watched == Widget.windowHandle();
    }

  private:
    QWidget& Widget;
    // Both flags start false; Mapping turns true at the first exposure, Mapped a tenth of a second
    // later, and neither goes back.
    bool Mapping = false;
    bool Mapped = false;
};

}  // namespace

class AboutSplashTest : public QObject {
    Q_OBJECT
  private slots:
    // The icon is drawn from the SVG file that is installed as the desktop's icon.
    void theProgramIconIsDrawn() {
        const QImage icon = ProgramIconPicture(64);
        // QColor compares alpha too, so this pixel must also be opaque.
        QCOMPARE(icon.pixelColor(45, 40), QColor(0xb3, 0x26, 0x1e));  // the paw print
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    }

    void aboutBoxIsAFixedDialogWithoutCaptionButtons() {
        // The braces matter: with QString() this line would declare a function instead of a box.
        TAboutFaunalogBox box(QString{});
        box.show();
        QCOMPARE(box.windowTitle(), QStringLiteral("About The Pc Faunalog"));
        QCOMPARE(box.size(), QSize(362, 220));
        // Equal limits leave nothing to resize.
        QCOMPARE(box.minimumSize(), box.maximumSize());
        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint)));
        const auto* okButton = Find<QPushButton>(box, "OKButton");
        QCOMPARE(okButton->text(), QStringLiteral("Ok"));
        QVERIFY(okButton->isDefault());
        // The author's name link lies within the paragraph that names the author.
        const auto* comments = Find<QLabel>(box, "Comments");
        const auto* labelName = Find<TLinkLabel>(box, "LabelName");
        QVERIFY(comments->text().contains(labelName->text()));
        QVERIFY(comments->geometry().contains(labelName->geometry()));
    }

    void enterClosesTheAboutBoxAndEscDoesNot() {
        TAboutFaunalogBox box(QString{});
        bool openAfterEsc = false;
        // The zero timer fires inside the event loop that exec() starts, when the box is already
        // open.
        QTimer::singleShot(0, &box, [&] {
            QTest::keyClick(&box, Qt::Key_Escape);
            // Kept in a variable because Return closes the box before exec() gives control back to
            // the checks.
            openAfterEsc = box.isVisible();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
        QVERIFY(openAfterEsc);
        QVERIFY(!box.isVisible());
    }

    void okButtonClosesTheAboutBox() {
        TAboutFaunalogBox box(QString{});
        QTimer::singleShot(0, &box, [&] {
            QTest::mouseClick(Find<QPushButton>(box, "OKButton"), Qt::LeftButton);
        });
        QCOMPARE(box.exec(), int(QDialog::Accepted));
    }

    void authorNameOpensOnlyAMailLink_data() {
        QTest::addColumn<QString>("shortcutName");
        QTest::addColumn<QByteArray>("shortcut");
        QTest::addColumn<bool>("longFolder");
        QTest::addColumn<QStringList>("opened");
        const QByteArray mail = "[InternetShortcut]\r\nURL=mailto:kestrel@example.org\r\n";
        const QStringList mailOpened{"mailto:kestrel@example.org"};
        QTest::newRow("mail link") << "MAILTH~1.URL" << mail << false << mailOpened;
        QTest::newRow("long folder path") << "MAILTH~1.URL" << mail << true << mailOpened;
        // Finding this file on a case-sensitive file system takes a comparison of names that
        // ignores case.
        QTest::newRow("name in other case") << "mailth~1.url" << mail << false << mailOpened;
        QTest::newRow("web link") << "MAILTH~1.URL"
                                  << QByteArray("[InternetShortcut]\nURL=http://example.org/\n")
                                  << false << QStringList{};
        QTest::newRow("program") << "MAILTH~1.URL"
                                 << QByteArray("[InternetShortcut]\nURL=file:///bin/sh\n") << false
                                 << QStringList{};
        // An empty name means that no shortcut is written at all.
        QTest::newRow("no shortcut") << "" << QByteArray() << false << QStringList{};
    }

    void authorNameOpensOnlyAMailLink() {
        QFETCH(QString, shortcutName);
        QFETCH(QByteArray, shortcut);
        QFETCH(bool, longFolder);
        QFETCH(QStringList, opened);
        TestDataFolder folder;
        std::string inside;
        if (longFolder) {
            // Twelve levels of 57 characters, slash included, make 684 characters, while each
            // single name stays below the usual limit of 255 bytes.
            for (int level = 0; level < 12; ++level) {
                inside += "a folder whose name is rather long to make the path long/";
            }
        }
        if (!shortcutName.isEmpty()) {
            folder.WriteFile(inside + shortcutName.toStdString(), shortcut.toStdString());
        }
        QString location = QString::fromStdString((folder.Path() / inside).string());
        // Joining with an empty or slash-ended path leaves a slash at the end; the box gets the
        // folder without it.
        while (location.endsWith(QLatin1Char('/'))) {
            location.chop(1);
        }
        TAboutFaunalogBox box(location);
        box.show();
        // Must exist before the click, or the opened link would not be recorded.
        const UrlCatcher links;
        QTest::mouseClick(Find<TLinkLabel>(box, "LabelName"), Qt::LeftButton);
        QCOMPARE(links.Opened, opened);
    }

    void splashIsAFramelessPictureInFront() {
        TSplashScreen splash;
        QCOMPARE(splash.size(), QSize(300, 195));
        const Qt::WindowFlags flags = splash.windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        const auto* splashImage = Find<TPictureBox>(splash, "SplashImage");
        QCOMPARE(splashImage->Picture().size(), QSize(293, 189));
        splash.ShowAtOnce();
        QVERIFY(splash.isVisible());
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        // One pixel of tolerance covers the rounding of QRect::center() for even sizes.
        QVERIFY(qAbs(splash.frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(splash.frameGeometry().center().y() - screen.center().y()) <= 1);
        // The picture stands in the middle of the panel, inside its one-pixel edge.
        const QImage shown = splash.grab().toImage();
        // The panel is 7 pixels wider and 6 higher than the picture, so the picture starts at (3,
        // 3) and panel pixel (150, 97) shows picture pixel (147, 94).
        QCOMPARE(shown.pixelColor(150, 97), splashImage->Picture().pixelColor(147, 94));
    }

    // The window system exposes the splash window some time after it is shown: the start-up
    // goes on only once the window has been painted on the screen.
    void splashIsPaintedOnTheScreenBeforeTheStartUpGoesOn() {
        TSplashScreen splash;
        // Made before ShowAtOnce, so that the first exposure is already caught, and destroyed
        // before the splash it refers to.
        const LateWindowManager windowManager(splash);
        splash.ShowAtOnce();
        // No events are handled between the two lines, so the painting must have happened within
        // ShowAtOnce itself.
        QVERIFY(windowManager.PaintingsOnScreen > 0);
    }
};

QTEST_MAIN(AboutSplashTest)
#include "AboutSplashTest.moc"
