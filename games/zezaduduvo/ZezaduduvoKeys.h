#pragma once

// Zeza Duduvo's mission parameters, which its mission writer sets and its controller reads.
namespace pv::keys {

inline constexpr char zezaduduvo_single_ladybug[] = "zezaduduvo_single_ladybug";
inline constexpr char zezaduduvo_single_ladybug_max[] = "zezaduduvo_single_ladybug_max";
inline constexpr char zezaduduvo_single_tank[] = "zezaduduvo_single_tank";
inline constexpr char zezaduduvo_single_tank_max[] = "zezaduduvo_single_tank_max";
inline constexpr char zezaduduvo_single_gunspeed[] = "zezaduduvo_single_gunspeed";
inline constexpr char zezaduduvo_single_power[] = "zezaduduvo_single_power";
inline constexpr char zezaduduvo_single_bullet_speed[] = "zezaduduvo_single_bullet_speed";
inline constexpr char zezaduduvo_single_tankspeed[] = "zezaduduvo_single_tankspeed";

}  // namespace pv::keys
