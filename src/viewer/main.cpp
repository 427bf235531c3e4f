#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellimar"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Pellimar"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
