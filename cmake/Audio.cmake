# The target `audio`: one WAV clip under build/audio/ for each recipe and score in content/audio/.
set(audio_maker ${PROJECT_SOURCE_DIR}/tools/make-audio.sh)
file(GLOB_RECURSE audio_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/content
     ${PROJECT_SOURCE_DIR}/content/audio/*.recipe ${PROJECT_SOURCE_DIR}/content/audio/*.abc)

set(audio_clips)
foreach(source IN LISTS audio_sources)
  cmake_path(REPLACE_EXTENSION source .wav OUTPUT_VARIABLE clip)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/${clip}
    COMMAND ${audio_maker} ${PROJECT_SOURCE_DIR}/content/${source} ${PROJECT_BINARY_DIR}/${clip}
    DEPENDS ${audio_maker} ${PROJECT_SOURCE_DIR}/content/${source}
    COMMENT "Making ${clip}"
    VERBATIM)
  list(APPEND audio_clips ${PROJECT_BINARY_DIR}/${clip})
endforeach()

add_custom_target(audio ALL DEPENDS ${audio_clips})
