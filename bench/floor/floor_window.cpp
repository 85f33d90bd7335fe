// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the idle and response benchmarks: the game window made of stock Qt parts in the
// same places, the same menu, a line edit with the focus where the answer field is, a push button
// "Démarrer" where the start button is, a stock message box set up like the verdict box on each
// click of it, and on F1 a plain window of the size given on the command line (the guide's).
//   floor_window [<width> <height>]
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QSize guideSize = argc > 2 ? QSize(atoi(argv[1]), atoi(argv[2])) : QSize(400, 300);

    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(8.25);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Mirthwick"));
    window.setFont(font);
    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("&Menu"));
    menu->addAction(QStringLiteral("&Scores"));
    menu->addAction(QStringLiteral("&Fermer"));
    auto *client = new QWidget(&window);
    client->setFixedSize(122, 162);
    window.setCentralWidget(client);
    auto *field = new QLineEdit(client);
    field->setGeometry(24, 96, 73, 19);
    auto *button = new QPushButton(QStringLiteral("Démarrer"), client);
    button->setGeometry(24, 120, 73, 17);
    button->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button, &QPushButton::clicked, &window, [&window] {
        QMessageBox box(&window);
        box.setWindowTitle(QStringLiteral("Mirthwick"));
        box.setIcon(QMessageBox::NoIcon);
        box.setTextFormat(Qt::PlainText);
        box.setText(QStringLiteral("Faux, la bonne réponse était :-)"));
        box.setStandardButtons(QMessageBox::Ok);
        box.setWindowModality(Qt::WindowModal);
        box.exec();
    });

    // Kept once made, and shown again on the next F1.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    f1->setContext(Qt::ApplicationShortcut);
    QObject::connect(f1, &QShortcut::activated, &window,
                     [guideSize, guide = static_cast<QWidget *>(nullptr)]() mutable {
        if (!guide) {
            guide = new QWidget(nullptr, Qt::Window);
            guide->setWindowTitle(QStringLiteral("Comment jouer"));
            guide->resize(guideSize);
        }
        guide->show();
        guide->raise();
    });

    window.show();
    field->setFocus();
    return app.exec();
}
