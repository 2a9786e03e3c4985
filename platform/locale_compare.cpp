/*
 * Builds a comparison of UTF-8 strings whose copies share one case-insensitive collator, set up
 * for the default locale.
 */
#include "platform/locale_compare.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <memory>

TTextCompare LocaleCompareIgnoringCase() {
  auto collator = std::make_shared<QCollator>(QLocale());
  collator->setCaseSensitivity(Qt::CaseInsensitive);
  return [collator](const std::string& a, const std::string& b) {
    return collator->compare(QString::fromStdString(a), QString::fromStdString(b));
  };
}
