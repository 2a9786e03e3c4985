// The floor for start-up: a Qt hello-world window of the size given on the
// command line (width and height), painted once and left open.
#include <QApplication>
#include <QLabel>
#include <QString>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel hello(QStringLiteral("Hello, world"));
  hello.resize(argc > 2 ? QString::fromLocal8Bit(argv[1]).toInt() : 640,
               argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 440);
  hello.show();
  return application.exec();
}
