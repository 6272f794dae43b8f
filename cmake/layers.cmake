set(common_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# add_layer(name FOLDERS folder... [ON layer]) makes the library blorvik_<name> from folders of src/.
# Its include path holds links to those folders alone, so an include of a later layer does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "ON" "FOLDERS")
    set(include_dir ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${include_dir})
    add_library(blorvik_${name} STATIC)
    foreach(folder ${layer_FOLDERS})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_dir}/${folder} SYMBOLIC)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(blorvik_${name} PRIVATE ${sources})
    endforeach()
    target_include_directories(blorvik_${name} PUBLIC ${include_dir})
    target_precompile_headers(blorvik_${name} PRIVATE ${common_headers})
    if(layer_ON)
        target_link_libraries(blorvik_${name} PUBLIC blorvik_${layer_ON})
    endif()
endfunction()
