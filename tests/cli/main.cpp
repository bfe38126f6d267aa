// Runs the tests with a Qt core application around them (QProcess).
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char* argv[]) {
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication aplikace(argc, argv);
  return RUN_ALL_TESTS();
}
