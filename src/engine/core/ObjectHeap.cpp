// Scene objects are small and many, and a crowd's frame visits most of them. They come from pages of 2 MB of their
// own, which the kernel may back with huge pages, so that the walk needs few address translations, and an object made
// after another of the same tree lies beside it.

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <new>

#include "engine/core/Object.h"

namespace engine {
namespace {

// Under the address sanitizer every object comes from the general heap, where it can see a use after the free.
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
constexpr bool IsSanitized = true;
#else
constexpr bool IsSanitized = false;
#endif

constexpr std::size_t PageSize = std::size_t{2} << 20;
constexpr std::size_t Granule = 16;
/// Larger objects, rare, go to the general heap.
constexpr std::size_t MaxPooledSize = 4096;
constexpr std::size_t ClassCount = MaxPooledSize / Granule + 1;

struct FreeBlock {
  FreeBlock* next;
};

/// A freed block waits for the next object of its size and alignment. Main thread only, as objects are.
struct Heap {
  std::byte* next = nullptr;
  std::byte* end = nullptr;
  std::array<std::array<FreeBlock*, ClassCount>, 2> free{};

  void* Carve(std::size_t size, std::size_t alignment) {
    auto address = (reinterpret_cast<std::uintptr_t>(next) + alignment - 1) & ~(alignment - 1);
    if (!next || address + size > reinterpret_cast<std::uintptr_t>(end)) {
      NewPage();
      address = reinterpret_cast<std::uintptr_t>(next);
    }
    next = reinterpret_cast<std::byte*>(address + size);
    return reinterpret_cast<void*>(address);
  }

  void NewPage() {
    // Twice the page, so that an aligned page lies within; the rest goes back.
    void* mapped = mmap(nullptr, 2 * PageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + PageSize - 1) & ~(PageSize - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    if (const std::uintptr_t tail = start + 2 * PageSize - (aligned + PageSize)) {
      munmap(reinterpret_cast<void*>(aligned + PageSize), tail);
    }
    next = reinterpret_cast<std::byte*>(aligned);
    end = next + PageSize;
    madvise(next, PageSize, MADV_HUGEPAGE);
  }
};

/// Never destroyed: static objects come and go before and after main.
Heap& GetHeap() {
  static auto* heap = new Heap;
  return *heap;
}

/// Over-aligned objects (the transforms, on a cache line) keep to blocks of their own, aligned to a line.
constexpr std::size_t LineSize = 64;

std::size_t AlignmentOf(std::size_t alignment) { return alignment > Granule ? LineSize : Granule; }

std::size_t Rounded(std::size_t size, std::size_t alignment) {
  const std::size_t step = AlignmentOf(alignment);
  return (std::max(size, Granule) + step - 1) / step * step;
}

bool IsPooled(std::size_t size, std::size_t alignment) {
  return !IsSanitized && alignment <= LineSize && Rounded(size, alignment) <= MaxPooledSize;
}

FreeBlock*& FreeList(std::size_t size, std::size_t alignment) {
  return GetHeap().free[alignment > Granule][Rounded(size, alignment) / Granule];
}

}  // namespace

void* detail::AllocateObject(std::size_t size, std::size_t alignment) {
  if (!IsPooled(size, alignment)) return ::operator new(size, std::align_val_t{alignment});
  FreeBlock*& first = FreeList(size, alignment);
  if (FreeBlock* block = first) {
    first = block->next;
    return block;
  }
  return GetHeap().Carve(Rounded(size, alignment), AlignmentOf(alignment));
}

void detail::FreeObject(void* memory, std::size_t size, std::size_t alignment) {
  if (!memory) return;
  if (!IsPooled(size, alignment)) return ::operator delete(memory, std::align_val_t{alignment});
  FreeBlock*& first = FreeList(size, alignment);
  first = new (memory) FreeBlock{first};
}

}  // namespace engine
