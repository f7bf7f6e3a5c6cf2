#pragma once

// The two data files and the content each starts with.
namespace pv::files {

inline constexpr char game_data[] = "zk7_da";       // hearts, coins
inline constexpr char game_data_initial[] = "3,0";
inline constexpr char notices[] = "zk7_no";         // dates of the confirmed notices
inline constexpr char notices_initial[] = "1";      // a placeholder no notice matches

}  // namespace pv::files
