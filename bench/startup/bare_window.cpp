// SPDX-License-Identifier: GPL-3.0-or-later
// The reference for the start-up benchmark: a bare Qt window of the game window's size, with the
// same menu and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Mirthwick"));
    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("Menu"));
    menu->addAction(QStringLiteral("Scores"));
    menu->addAction(QStringLiteral("Fermer"));
    auto *client = new QWidget(&window);
    client->setFixedSize(122, 162);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
