tarvo_bench(bench_photos
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_photos.cpp
    LIBS tarvo_optics tarvo_support
)
tarvo_bench(bench_photos_jpeg
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_photos_jpeg.cpp
    LIBS tarvo_shell tarvo_support
)
