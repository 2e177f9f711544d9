/*
 * Names the picture files and captions for fixed moments of the program, as compile-time
 * constants.
 */
#pragma once

#include <string_view>

namespace qelvani {

struct Picture {
  // Both members are views, so the characters must outlive the Picture, as string literals do.
  std::string_view file;
  std::string_view caption;
};

namespace pictures {

inline constexpr Picture kSplash{"img15阿尔山早晨.jpg", ""};
inline constexpr Picture kLoaded{"img03弥勒-东方韵.jpg", "弥勒——东方韵"};
inline constexpr Picture kRestarted{"img25桂林-塔山清影.jpg", "桂林——塔山清影"};
inline constexpr Picture kTeaching{"img01昆明-世愽园.jpg", "昆明——世愽园"};
inline constexpr Picture kQuickSolving{"img26肇庆-七星岩.jpg", "肇庆——七星岩"};
inline constexpr Picture kCompleted{"img13乌拉盖草原-牧羊女.jpg", "乌拉盖草原—牧羊女"};
inline constexpr Picture kFailed{"img08新疆-巴音布鲁克.jpg", "新疆-巴音布鲁克"};

}  // namespace pictures
}  // namespace qelvani
