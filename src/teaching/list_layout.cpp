/*
 * Ties each column heading of the technique table to a TechniqueRow field and a width. The layout
 * is a local static, so it is built on the first call and callers share that one object by
 * reference.
 */
#include "teaching/list_layout.h"

#include "library/records.h"

namespace qelvani {

const Layout<TechniqueRow>& techniqueLayout() {
  using C = Column<TechniqueRow>;
  // The widths suit the rules of the list: a parked order, 200, takes 3 digits, and recordFind
  // goes from 99998 back to 1, which keeps its count within 5.
  static const Layout<TechniqueRow> layout({
      C::number("序", 3, &TechniqueRow::order),
      C::number("序1", 3, &TechniqueRow::baseOrder),
      C::number("序2", 3, &TechniqueRow::savedOrder),
      C::text("程序名", 8, &TechniqueRow::module),
      C::number("关", 1, &TechniqueRow::switchedOn),
      C::number("附1", 2, &TechniqueRow::firstArgument),
      C::number("附2", 2, &TechniqueRow::secondArgument),
      C::number("路", 1, &TechniqueRow::routeKind),
      C::text("技巧名", kTechniqueNameWidth, &TechniqueRow::name),
      C::text("技巧级别", 12, &TechniqueRow::level),
      C::text("英文名", 90, &TechniqueRow::englishName),
      C::text("用", 2, &TechniqueRow::usedMark),
      C::number("数1", 1, &TechniqueRow::restsAfterFind),
      C::number("数2", 1, &TechniqueRow::resting),
      C::number("解题数", 5, &TechniqueRow::findCount),
      C::number("ac01", 2, &TechniqueRow::displayKind),
      C::text("页数", 10, &TechniqueRow::page),
      C::text("难度", 6, &TechniqueRow::difficulty),
      C::text("原文件名", 60, &TechniqueRow::sourceName),
      C::text("原文件网址", 120, &TechniqueRow::sourceAddress),
  });
  return layout;
}

}  // namespace qelvani
