// The yardstick of the start-up benchmark: the least a Qt 6 Widgets program
// shows, one main window with a menu, a label and an edit box, started the
// same way as Kalvedo.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Datoteka"))->addAction(QStringLiteral("&Zapri"), &window,
                                                                      &QMainWindow::close);
    auto* client = new QWidget(&window);
    auto* layout = new QVBoxLayout(client);
    layout->addWidget(new QLabel(QStringLiteral("k ="), client));
    layout->addWidget(new QLineEdit(QStringLiteral("0"), client));
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
