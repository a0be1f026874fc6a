tarvo_bench(bench_photos
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_photos.cpp
    LIBS tarvo_optics tarvo_support
)
