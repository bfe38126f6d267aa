// Whether the tests are built with AddressSanitizer, which reserves terabytes
// of address space: no memory limit can be tried under it.
#pragma once

namespace oblakar::testy {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SAsanem = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool SAsanem = true;
#else
inline constexpr bool SAsanem = false;
#endif
#else
inline constexpr bool SAsanem = false;
#endif

}  // namespace oblakar::testy
