#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MORVANEL"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("MORVANEL"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
