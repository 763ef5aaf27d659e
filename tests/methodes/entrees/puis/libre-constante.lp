\ libre.lp with the constant of c2 lowered to 1: the basis stays optimal,
\ x1 = -1.
max -2 x1 + x2
st
  c1: x1 + x2 <= 4
  c2: -x1 + x2 <= 1
bounds
  x1 free
end
