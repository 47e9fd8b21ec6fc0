# cmake -DBUILT=DIR -DPAGE=DIR -DOUT=DIR -P Publish.cmake
# Copies beatpurse.{js,worker.js,wasm,data} from BUILT into OUT as beatpurse.HASH.EXT, each with a gzip
# twin, and writes OUT/index.html from PAGE/index.html with the names filled in.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(extension js worker.js wasm data)
  file(SHA256 ${BUILT}/beatpurse.${extension} hash)
  string(SUBSTRING ${hash} 0 12 hash)
  set(name beatpurse.${hash}.${extension})
  string(TOUPPER ${extension} key)
  string(REPLACE "." "_" key ${key})
  set(BEATPURSE_${key} ${name})
  file(COPY_FILE ${BUILT}/beatpurse.${extension} ${OUT}/${name})
  file(ARCHIVE_CREATE OUTPUT ${OUT}/${name}.gz PATHS ${OUT}/${name} FORMAT raw COMPRESSION GZip
       COMPRESSION_LEVEL 9)
endforeach()
configure_file(${PAGE}/index.html ${OUT}/index.html @ONLY)
